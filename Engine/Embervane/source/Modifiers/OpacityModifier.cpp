// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/OpacityModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// Base keys come first, then both ends of each channel. AtLife rebuilds the spans and zero flags
// from these on every use, so changes take effect on the next call.
void COpacityModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat01(element, L"InitialOpacity", InitialOpacity);
    Settings::ReadFloat01(element, L"UltimateOpacity", UltimateOpacity);
    Settings::ReadFloat01(element, L"InitialOpacityOverlay", InitialOpacityOverlay);
    Settings::ReadFloat01(element, L"UltimateOpacityOverlay", UltimateOpacityOverlay);
}

} // namespace Embervane
