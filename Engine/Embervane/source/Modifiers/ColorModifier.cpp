#include "Modifiers/ColorModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CColorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadColor(element, L"InitialColor", InitialColor);
    Settings::ReadColor(element, L"UltimateColor", UltimateColor);
}

void CColorModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    AtLife()(*p, LifeFraction(*p));
}

} // namespace Embervane
