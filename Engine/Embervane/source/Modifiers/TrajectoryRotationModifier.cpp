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

void CTrajectoryRotationModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    // Bounds held in single precision: slightly above pi, slightly below 2 pi.
    const float a = RotationOffset + std::atan2(p->Speed.z, p->Speed.x);
    if (a > 3.141593f)
        p->Rotation = a - 6.283185f;
    else if (a < -3.141593f)
        p->Rotation = a + 6.283185f;
    else
        p->Rotation = a;
}

} // namespace Embervane
