// SPDX-License-Identifier: GPL-3.0-or-later
// Requirement checks against the player's achievement flags.
#include "Item.h"
#include "Personage.h"
#include "ModelRegistry.h"

int IsRequirementSatisfied(const std::wstring& key) {
    return g_pPersonage && g_pPersonage->HasFlagByName(key) ? 1 : 2;
}
