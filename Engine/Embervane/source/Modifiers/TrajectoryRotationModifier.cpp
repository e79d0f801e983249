// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/TrajectoryRotationModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CTrajectoryRotationModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"RotationOffset", RotationOffset);
}

void CTrajectoryRotationModifier::Apply(float, const SParticleRef& p) const
{
    // Bounds held in single precision: slightly above pi, slightly below 2 pi.
    const float a = RotationOffset + std::atan2(p.vz, p.vx);
    if (a > 3.141593f)
        p.rotation = a - 6.283185f;
    else if (a < -3.141593f)
        p.rotation = a + 6.283185f;
    else
        p.rotation = a;
}

} // namespace Embervane
