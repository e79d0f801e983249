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

void CRadialForceModifier::Process(float dt, CParticle* p)
{
    if (!Acts(p)) return;
    const float dx = Position.x - p->Position.x;
    if (!(dx * dx < Radius * Radius)) return;
    const float s = Strength * dt;
    p->Speed.x += Force.x * s;
    p->Speed.z += Force.z * s;
}

} // namespace Embervane
