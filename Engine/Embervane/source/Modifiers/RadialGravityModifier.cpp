// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/RadialGravityModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CRadialGravityModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadVec3(element, L"Position", Position);
    Settings::ReadFloat(element, L"Radius", Radius);
    Settings::ReadFloat(element, L"InnerRadius", InnerRadius);
    Settings::ReadFloat(element, L"Strength", Strength);
}

void CRadialGravityModifier::Apply(float dt, const SParticleRef& p) const
{
    const float dx = Position.x - p.px;
    const float dz = Position.z - p.pz;
    // Squared distances avoid a square root until the band test passes.
    const float d2 = dx * dx + dz * dz;
    // The inner bound also keeps the centre (d = 0) out of the division.
    if (!(InnerRadius * InnerRadius < d2 && d2 < Radius * Radius)) return;
    const float d = std::sqrt(d2);
    // k = R² / d² grows towards the centre. Example: Radius 20 and d 10 give k = 4.
    const float k = (Radius * Radius) / d2;
    const float s = Strength * dt;
    // dx / d and dz / d form the unit vector towards Position, so the velocity gains Strength x dt
    // x k along it.
    p.vx += s * k * dx / d;
    p.vz += s * k * dz / d;
}

} // namespace Embervane
