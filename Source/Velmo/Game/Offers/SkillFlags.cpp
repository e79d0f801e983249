// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkillFlags.h"

#include <array>
#include <string>

#include "Personage.h"
#include "ModelRegistry.h"
#include "OfferSteps.h"

namespace {

// Listed from highest to lowest; each one names a flag such as Charm400.
constexpr std::array<int, 12> kThresholds = {1000, 800, 750, 650, 500, 400, 300, 250, 200, 150, 100, 50};
constexpr int kTrophySkillMaster = 22;

} // namespace

// All 36 flags are removed first, so a skill that fell loses its higher flags. Charm counts its
// bonus: 380 + 40 = 420 sets the 7 flags from Charm400 down to Charm50.
void UpdateSkillFlags() {
    if (!g_pPersonage) return;
    CPersonage& p = *g_pPersonage;
    const SPersonageData& d = p.Data();
    const std::pair<const wchar_t*, float> skills[] = {
        {L"Charm", d.charm + d.charmBonus}, {L"Intelligence", d.intelligence}, {L"Practice", d.practicality}};
    for (const auto& [prefix, value] : skills)
        for (int t : kThresholds) p.RemoveFlagByName(prefix + std::to_wstring(t));
    bool master = false;
    for (const auto& [prefix, value] : skills) {
        for (int t : kThresholds)
            if (value >= static_cast<float>(t)) p.SetFlagByName(prefix + std::to_wstring(t));
        master = master || value >= 1000.0f;
    }
    // Reported when any one of the three skills is 1000 or above.
    if (master) ReportTrophy(kTrophySkillMaster, 100.0f);
}
