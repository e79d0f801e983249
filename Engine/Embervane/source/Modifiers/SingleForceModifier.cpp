// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/SingleForceModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CSingleForceModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"Frequency", Frequency);
    Settings::ReadFloat(element, L"Amplitude", Amplitude);
    Settings::ReadFloat(element, L"Rotation", Rotation);
}

// Both axes receive the same amount, so the push always lies along the X = Z diagonal.
// cos(Rotation) is only a constant factor, and at Rotation = π/2 it nearly cancels the push.
void CSingleForceModifier::Apply(float dt, const SParticleRef& p) const
{
    // For example, age 0, Rotation 0, Amplitude 500 and dt 0.01 give g = 5.
    const float g = std::cos(Frequency * p.age) * std::cos(Rotation) * (Amplitude * dt);
    p.vx += g;
    p.vz += g;
}

} // namespace Embervane
