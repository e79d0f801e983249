// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ModifierType texts of the settings file and the object for each type.
#include <string>
#include "Modifiers/ModifierTypes.h"

namespace Embervane {

class CModifier;

// Whole text, letter case counts. False for any other text.
bool ModifierTypeFromText(const std::wstring& text, ModifierTypes& type);
// A new modifier with its defaults; null for 3, 25 and any value without a class.
CModifier* CreateModifier(int type);

} // namespace Embervane
