// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/OpacitySplineModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

COpacitySplineModifier::COpacitySplineModifier() : CModifierOf(OpacitySplineModifierType)
{
    // The default normal curve runs from (0, 1) to (1, 0). The overlay gets one empty curve, so
    // Apply writes an overlay of 0 until a load.
    NormalCurves.push_back({Vector2(0.0f, 1.0f), Vector2(1.0f, 0.0f)});
    OverlayCurves.push_back({});
}

void COpacitySplineModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    // Clearing drops the defaults. If AppendCurves adds nothing, the list stays empty and Apply
    // leaves that opacity alone.
    NormalCurves.clear();
    OverlayCurves.clear();
    AppendCurves(Settings::Child(element, L"SplineOpacity"), true, NormalCurves);
    // Overlay values may exceed 1 on purpose (a brighter additive pass).
    AppendCurves(Settings::Child(element, L"SplineOpacityOverlay"), false, OverlayCurves);
}

namespace {
void ApplyFirstCurve(const SplineCurves& curves, float t, float& opacity)
{
    if (curves.empty()) return;
    // Curves after the first are loaded but never read here.
    opacity = curves.front().empty() ? 0.0f : SampleSpline(curves.front(), t);
}
} // namespace

void COpacitySplineModifier::Apply(float, const SParticleRef& p) const
{
    // One time value serves both channels.
    const float t = SplineTime(p.age, p.liveTime);
    ApplyFirstCurve(NormalCurves, t, p.opacityNormal);
    ApplyFirstCurve(OverlayCurves, t, p.opacityOverlay);
}

} // namespace Embervane
