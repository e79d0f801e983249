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
    const float f = LifeFraction(*p);
    p->Color.Red = InitialColor.Red + f * (UltimateColor.Red - InitialColor.Red);
    p->Color.Green = InitialColor.Green + f * (UltimateColor.Green - InitialColor.Green);
    p->Color.Blue = InitialColor.Blue + f * (UltimateColor.Blue - InitialColor.Blue);
}

} // namespace Embervane
