#include "Modifiers/SingleForceModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CSingleForceModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"Frequency", Frequency);
    Settings::ReadFloat(element, L"Amplitude", Amplitude);
    Settings::ReadFloat(element, L"Rotation", Rotation);
}

void CSingleForceModifier::Process(float dt, CParticle* p)
{
    if (!Acts(p)) return;
    const float g = std::cos(Frequency * p->Age) * std::cos(Rotation) * (Amplitude * dt);
    p->Speed.x += g;
    p->Speed.z += g;
}

} // namespace Embervane
