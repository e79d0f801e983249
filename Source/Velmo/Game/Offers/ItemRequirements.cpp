// SPDX-License-Identifier: GPL-3.0-or-later
// Requirement checks against the player's achievement flags.
#include "Item.h"
#include "Personage.h"
#include "ModelRegistry.h"
#include "RequirementNames.h"

// The name-to-id lookup is passed straight to CRequirementNames.
int CItem::RequirementId(const std::wstring& name) const { return CRequirementNames::GetRequirementId(name); }

std::optional<std::span<const int32_t>> CItem::PlayerFlags() const {
    if (!g_pPersonage) return std::nullopt;
    return std::span<const int32_t>(g_pPersonage->Data().flags);
}

// Returns 1 only when a player character exists and holds the named flag; otherwise 2, including
// when there is no player.
int IsRequirementSatisfied(const std::wstring& key) {
    return g_pPersonage && g_pPersonage->HasFlagByName(key) ? 1 : 2;
}
