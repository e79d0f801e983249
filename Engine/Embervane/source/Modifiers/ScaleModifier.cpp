// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ScaleModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// AtLife reads both values each time it builds a LifeBlend, so changes made after a LifeBlend is
// built do not reach it.
void CScaleModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"InitialScale", InitialScale);
    Settings::ReadFloat(element, L"UltimateScale", UltimateScale);
}

} // namespace Embervane
