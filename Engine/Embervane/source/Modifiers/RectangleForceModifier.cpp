#include "Modifiers/RectangleForceModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CRectangleForceModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadVec3(element, L"Position", Position);
    Settings::ReadVec3(element, L"Force", Force);
    Settings::ReadFloat(element, L"Width", Width);
    Settings::ReadFloat(element, L"Height", Height);
    Settings::ReadFloat(element, L"Strength", Strength);
}

void CRectangleForceModifier::Process(float dt, CParticle* p)
{
    if (!Acts(p)) return;
    const float x = p->Position.x;
    const float z = p->Position.z;
    if (!(Left() < x && x < Right() && Top() < z && z < Bottom())) return;
    const float s = Strength * dt;
    p->Speed.x += Force.x * s;
    p->Speed.z += Force.z * s;
}

} // namespace Embervane
