#include "Modifiers/LinearGravityModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

CLinearGravityModifier::CLinearGravityModifier() : CModifierOf(LinearGravityModifierType)
{
    ModifierName = L"LinearGravityModifier";
}

void CLinearGravityModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadVec3(element, L"Gravity", Gravity);
}

void CLinearGravityModifier::Process(float dt, CParticle* p)
{
    if (!Acts(p)) return;
    AtStep(dt)(*p);
}

} // namespace Embervane
