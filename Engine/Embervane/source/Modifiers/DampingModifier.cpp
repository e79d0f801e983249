#include "Modifiers/DampingModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CDampingModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"DampingCoefficient", DampingCoefficient);
}

void CDampingModifier::Process(float dt, CParticle* p)
{
    if (!Acts(p)) return;
    const float c = -DampingCoefficient * dt;
    p->Speed.x += p->Impulse.x * c;
    p->Speed.z += p->Impulse.z * c;
}

} // namespace Embervane
