// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/SpeedClampModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CSpeedClampModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"MaximumSpeed", MaximumSpeed);
}

// The check compares squares, so the square root is taken only when clamping.
void CSpeedClampModifier::Apply(float, const SParticleRef& p) const
{
    const float s2 = p.vx * p.vx + p.vz * p.vz;
    // The test is strict, so a speed equal to the maximum is kept, and zero velocity never reaches
    // the division. For example, (30, 40) gives s2 = 2500 > 100, so with len 50 it becomes (6, 8).
    if (!(MaximumSpeed * MaximumSpeed < s2)) return;
    const float len = std::sqrt(s2);
    p.vx = p.vx / len * MaximumSpeed;
    p.vz = p.vz / len * MaximumSpeed;
}

} // namespace Embervane
