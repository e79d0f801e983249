// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ScaleOscillatorModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CScaleOscillatorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"Frequency", Frequency);
    Settings::ReadFloat(element, L"MinimumScale", MinimumScale);
    Settings::ReadFloat(element, L"MaximumScale", MaximumScale);
}

void CScaleOscillatorModifier::Apply(float, const SParticleRef& p) const
{
    // The period is 2π / (3 × Frequency), about 0.42 s with the default of 5.
    const float s = std::sin(Frequency * 3.0f * p.age);
    // This maps sin from -1..1 onto Minimum..Maximum. At age 0, sin is 0, so the defaults give
    // 0.5. The previous scale is overwritten, and sy is untouched.
    const float v = MinimumScale + (MaximumScale - MinimumScale) * (s + 1.0f) * 0.5f;
    p.sx = v;
    p.sz = v;
}

} // namespace Embervane
