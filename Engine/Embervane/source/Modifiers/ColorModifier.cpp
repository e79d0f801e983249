// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ColorModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// Base keys come first, then the two ends of the blend, which AtLife turns into a start and a span
// on each use.
void CColorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadColor(element, L"InitialColor", InitialColor);
    Settings::ReadColor(element, L"UltimateColor", UltimateColor);
}

} // namespace Embervane
