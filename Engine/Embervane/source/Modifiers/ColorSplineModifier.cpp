// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ColorSplineModifier.h"

#include "Particles/Particle.h"
#include "qelcore/Xml.h"

namespace Embervane {

// Puts three single-point curves in Curves, so the size test in Apply passes before any load.
CColorSplineModifier::CColorSplineModifier() : CModifierOf(ColorSplineModifierType)
{
    // Never loaded, it paints (0.2, 0.4, 0.6).
    for (int i = 0; i < 3; ++i)
        Curves.push_back({Vector2(0.0f, static_cast<float>(i) / 5.0f + 0.2f)});
}

void CColorSplineModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    // Clearing drops the three defaults, so a file with no SplinesColor child leaves zero curves
    // and Apply then does nothing.
    Curves.clear();
    // Every container adds its curves: three in all make the modifier act.
    for (TiXmlElement* c = qelxml::IterateChildrenElementUpper(element, L"SplinesColor", nullptr); c;
         c = qelxml::IterateChildrenElementUpper(element, L"SplinesColor", c))
        AppendCurves(c, true, Curves);
}

void CColorSplineModifier::Apply(float, const SParticleRef& p) const
{
    if (Curves.size() != 3) return;
    const float t = SplineTime(p.age, p.liveTime);
    // An empty curve gives 0 for its channel instead of being sampled.
    auto channel = [t](const SplineCurve& c) { return c.empty() ? 0.0f : SampleSpline(c, t); };
    // All three channels are overwritten, replacing whatever colour earlier modifiers in the chain
    // set.
    p.r = channel(Curves[0]);
    p.g = channel(Curves[1]);
    p.b = channel(Curves[2]);
}

} // namespace Embervane
