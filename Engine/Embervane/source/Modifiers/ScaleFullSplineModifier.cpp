// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ScaleFullSplineModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// The default curve runs linearly from 1 at the start of the life to 0 at its end.
CScaleFullSplineModifier::CScaleFullSplineModifier() : CModifierOf(ScaleFullSplineModifierType)
{
    Curves.push_back({Vector2(0.0f, 1.0f), Vector2(1.0f, 0.0f)});
}

void CScaleFullSplineModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    // The curves are cleared before reading, so loading replaces them. Without a ScaleFullSpline
    // child, AppendCurves adds nothing and Apply does nothing.
    Curves.clear();
    AppendCurves(Settings::Child(element, L"ScaleFullSpline"), true, Curves);
}

void CScaleFullSplineModifier::Apply(float, const SParticleRef& p) const
{
    // An empty first curve has no value to sample: keep the scale.
    if (Curves.empty() || Curves.front().empty()) return;
    // For example, age 0.5 and liveTime 2 give t = 0.25, which on the default curve samples 0.75.
    const float v = SampleSpline(Curves.front(), SplineTime(p.age, p.liveTime));
    p.sx = v;
    // The Y scale is always set to 0, whatever the curve gives.
    p.sy = 0.0f;
    p.sz = v;
}

} // namespace Embervane
