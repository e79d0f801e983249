#include "Modifiers/OpacityModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void COpacityModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat01(element, L"InitialOpacity", InitialOpacity);
    Settings::ReadFloat01(element, L"UltimateOpacity", UltimateOpacity);
    Settings::ReadFloat01(element, L"InitialOpacityOverlay", InitialOpacityOverlay);
    Settings::ReadFloat01(element, L"UltimateOpacityOverlay", UltimateOpacityOverlay);
}

void COpacityModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    const float f = LifeFraction(*p);
    auto blend = [f](float a, float b) {
        return (a == 0.0f && b == 0.0f) ? 0.0f : a + f * (b - a);
    };
    p->OpacityNormal = blend(InitialOpacity, UltimateOpacity);
    p->OpacityOverlay = blend(InitialOpacityOverlay, UltimateOpacityOverlay);
}

} // namespace Embervane
