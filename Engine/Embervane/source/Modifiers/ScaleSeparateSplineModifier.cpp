// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ScaleSeparateSplineModifier.h"

#include "Particles/Particle.h"
#include "qelcore/Xml.h"

namespace Embervane {

// The default curves each hold a single point, with y values 0.2, 0.4 and 0.6.
CScaleSeparateSplineModifier::CScaleSeparateSplineModifier() : CModifierOf(ScaleSeparateSplineModifierType)
{
    // Three default curves: a never-loaded modifier does nothing.
    for (int i = 0; i < 3; ++i)
        Curves.push_back({Vector2(0.0f, static_cast<float>(i) / 5.0f + 0.2f)});
}

void CScaleSeparateSplineModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    // Every SplinesSeparateScale child appends its own Spline curves to one list. Apply then needs
    // exactly two curves in total across all those children.
    Curves.clear();
    for (TiXmlElement* c = qelxml::IterateChildrenElementUpper(element, L"SplinesSeparateScale", nullptr); c;
         c = qelxml::IterateChildrenElementUpper(element, L"SplinesSeparateScale", c))
        AppendCurves(c, true, Curves);
}

void CScaleSeparateSplineModifier::Apply(float, const SParticleRef& p) const
{
    // Any other count, including the three default curves, leaves the scale as it is.
    if (Curves.size() != 2) return;
    const float t = SplineTime(p.age, p.liveTime);
    // SampleSpline needs at least one point, so a curve without points is not sampled and gives 1
    // instead. sy is never changed.
    auto axis = [t](const SplineCurve& c) { return c.empty() ? 1.0f : SampleSpline(c, t); };
    p.sx = axis(Curves[0]);
    p.sz = axis(Curves[1]);
}

} // namespace Embervane
