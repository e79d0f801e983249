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

void CSpeedClampModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    const float s2 = p->Speed.x * p->Speed.x + p->Speed.z * p->Speed.z;
    if (!(MaximumSpeed * MaximumSpeed < s2)) return;
    const float len = std::sqrt(s2);
    p->Speed.x = p->Speed.x / len * MaximumSpeed;
    p->Speed.z = p->Speed.z / len * MaximumSpeed;
}

} // namespace Embervane
