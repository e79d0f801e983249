#include "Modifiers/RotationModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CRotationModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"RotationRate", RotationRate);
}

void CRotationModifier::Process(float dt, CParticle* p)
{
    if (!Acts(p)) return;
    AtStep(dt)(*p);
}

} // namespace Embervane
