// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/RadialForceModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CRadialForceModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadVec3(element, L"Position", Position);
    Settings::ReadVec3(element, L"Force", Force);
    Settings::ReadFloat(element, L"Radius", Radius);
    Settings::ReadFloat(element, L"Strength", Strength);
}

void CRadialForceModifier::Apply(float dt, const SParticleRef& p) const
{
    const float dx = Position.x - p.px;
    // The negated test also skips the push when the distance or radius is NaN. Example: Position.x
    // 10 and px 25 give 225 < 400, so the particle is pushed; px 35 gives 625, so it is skipped.
    if (!(dx * dx < Radius * Radius)) return;
    // The push is Force scaled by Strength x dt, and the Y part of Force is never used.
    const float s = Strength * dt;
    p.vx += Force.x * s;
    p.vz += Force.z * s;
}

} // namespace Embervane
