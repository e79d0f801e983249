// Requirement checks against the player's achievement flags.
#include "Item.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

// Gives 1 when the key's id is among the flags and 2 otherwise; no character, an unknown key or id
// 0 all give 2, and the scan stops at the first -1 entry or after kFlagSlots.
int IsRequirementSatisfied(const std::wstring& key) {
    if (!g_pPersonage) return 2;
    auto found = g_RequirementIds.find(key);
    if (found == g_RequirementIds.end() || found->second == 0) return 2;
    const SPersonageData& data = g_pPersonage->Data();
    for (int i = 0; i < kFlagSlots && data.flags[i] != -1; ++i)
        if (data.flags[i] == found->second) return 1;
    return 2;
}
