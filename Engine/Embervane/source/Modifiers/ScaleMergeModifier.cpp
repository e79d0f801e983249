// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ScaleMergeModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CScaleMergeModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"MergeScale", MergeScale);
    Settings::ReadFloat(element, L"MergeCoefficient", MergeCoefficient);
}

void CScaleMergeModifier::Apply(float, const SParticleRef& p) const
{
    // w grows with age and has no limit.
    const float w = p.age * MergeCoefficient;
    const float k = 1.0f - w;
    const float m = w * MergeScale;
    // For example, age 2 and MergeCoefficient 0.05 give w = 0.1, so a scale of 1 becomes 0.9 +
    // 0.03 = 0.93. At age 20, w = 1 and the scale becomes MergeScale exactly.
    p.sx = p.sx * k + m;
    p.sy = p.sy * k + m;
    p.sz = p.sz * k + m;
}

} // namespace Embervane
