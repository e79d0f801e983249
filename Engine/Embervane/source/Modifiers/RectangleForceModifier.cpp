// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/RectangleForceModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// The base settings are read first, then this modifier's five values; Apply derives the
// rectangle's bounds from Position, Width and Height.
void CRectangleForceModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadVec3(element, L"Position", Position);
    Settings::ReadVec3(element, L"Force", Force);
    Settings::ReadFloat(element, L"Width", Width);
    Settings::ReadFloat(element, L"Height", Height);
    Settings::ReadFloat(element, L"Strength", Strength);
}

void CRectangleForceModifier::Apply(float dt, const SParticleRef& p) const
{
    const float x = p.px;
    const float z = p.pz;
    // The bounds are strict, so a particle exactly on an edge, or with a NaN coordinate, gets no
    // push. With the defaults the box is 0 < x < 20 and 5 < z < 15, and Top is the smaller z.
    if (!(Left() < x && x < Right() && Top() < z && z < Bottom())) return;
    // Force.y is never used. For example, Strength 50 and dt 0.02 give s = 1, so the default Force
    // adds 20 to both vx and vz.
    const float s = Strength * dt;
    p.vx += Force.x * s;
    p.vz += Force.z * s;
}

} // namespace Embervane
