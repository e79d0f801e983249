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
    p->Speed.x += Gravity.x * dt;
    p->Speed.z += Gravity.z * dt;
}

} // namespace Embervane
