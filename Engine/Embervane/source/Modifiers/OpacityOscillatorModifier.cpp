// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/OpacityOscillatorModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void COpacityOscillatorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"Frequency", Frequency);
    Settings::ReadFloat01(element, L"MinimumOpacity", MinimumOpacity);
    Settings::ReadFloat01(element, L"MaximumOpacity", MaximumOpacity);
    Settings::ReadFloat(element, L"FrequencyOverlay", FrequencyOverlay);
    Settings::ReadFloat01(element, L"MinimumOpacityOverlay", MinimumOpacityOverlay);
    Settings::ReadFloat01(element, L"MaximumOpacityOverlay", MaximumOpacityOverlay);
}

namespace {
// Maps sin from the range -1..1 onto the range minimum..maximum.
float Wave(float minimum, float maximum, float frequency, float age)
{
    if (minimum == 0.0f && maximum == 0.0f) return 0.0f;
    // The phase comes from age alone, not from dt. Example: frequency 5 and age 0.1 give sin(1.5),
    // about 0.997, so opacity is about 0.999 with a range of 0 to 1.
    const float s = std::sin(frequency * 3.0f * age);
    return minimum + (maximum - minimum) * (s + 1.0f) * 0.5f;
}
} // namespace

void COpacityOscillatorModifier::Apply(float, const SParticleRef& p) const
{
    // Both channels are overwritten on every call. Under the defaults the overlay becomes 0, since
    // its minimum and maximum are both 0.
    p.opacityNormal = Wave(MinimumOpacity, MaximumOpacity, Frequency, p.age);
    p.opacityOverlay = Wave(MinimumOpacityOverlay, MaximumOpacityOverlay, FrequencyOverlay, p.age);
}

} // namespace Embervane
