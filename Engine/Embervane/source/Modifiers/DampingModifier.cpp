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
    AtStep(dt)(*p);
}

} // namespace Embervane
