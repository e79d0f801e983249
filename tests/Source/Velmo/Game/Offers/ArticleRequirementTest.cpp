// SPDX-License-Identifier: GPL-3.0-or-later
// Requirement checks and the skill-threshold flags.
#include "ItemsFixture.h"
#include "KeptSave.h"
#include "RequirementNames.h"
#include "SourceNames.h"

namespace {

using items_test::ItemsTest;

class RequirementTest : public ItemsTest {
protected:
    std::vector<std::wstring> SkillFlagsHeld(const wchar_t* prefix) {
        std::vector<std::wstring> held;
        for (int t : {1000, 800, 750, 650, 500, 400, 300, 250, 200, 150, 100, 50}) {
            const std::wstring name = prefix + std::to_wstring(t);
            if (personage->HasFlagByName(name)) held.push_back(name);
        }
        return held;
    }
};

// Hints and task letters show a requirement by its text: every name has one.
TEST_F(RequirementTest, EveryRequirementNameHasATaskText) {
    for (const SRequirementName& r : g_RequirementTable)
        EXPECT_FALSE(core->GetTextManager()->GetText(L"k_requirements", r.name).empty()) << qelcore::WideToUtf8(r.name);
}

// Hint lines read their words through the keyed-text search: each word the
// code asks for is found there.
TEST_F(RequirementTest, EveryKeyTheCodeSearchesForHasAText) {
    const auto keys = rwtest::NamesPassedTo(R"(CVelmo::GetText\(|AddValue\([^,;]+,\s*)");
    EXPECT_GT(keys.size(), 5u) << "the search finds the calls";
    for (const std::wstring& key : keys) EXPECT_FALSE(CVelmo::GetText(key).empty()) << qelcore::WideToUtf8(key);
}

// A new character has no charm yet; at the start of level 9 her courses have taken it past 50.
TEST_F(RequirementTest, SatisfiedOnlyByAHeldFlagBeforeTheFirstFreeSlot) {
    EXPECT_EQ(IsRequirementSatisfied(L"Charm50"), 2);
    // A flag stored past a free slot is not seen (the scan ends at the first free slot): a damaged record.
    Data().flags[5] = CVelmo::GetRequirementId(L"Practice50");
    EXPECT_EQ(IsRequirementSatisfied(L"Practice50"), 2);

    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level09.vlm", 0), 1);
    ASSERT_GE(Data().charm, 50.0f);
    EXPECT_EQ(IsRequirementSatisfied(L"Charm50"), 1);
    EXPECT_EQ(IsRequirementSatisfied(L"charm50"), 2) << "names match exactly";
    EXPECT_EQ(IsRequirementSatisfied(L"NoSuchRequirement"), 2);
    EXPECT_EQ(IsRequirementSatisfied(L""), 2);

    g_pPersonage = nullptr;
    EXPECT_EQ(IsRequirementSatisfied(L"Charm50"), 2);
}

TEST_F(RequirementTest, ZeroedFlagSlotsDoNotSatisfyUnknownNames) {
    for (int32_t& f : Data().flags) f = 0;   // a damaged record: no free slot, every id 0
    EXPECT_EQ(IsRequirementSatisfied(L"NoSuchRequirement"), 2);
}

// The rule itself on skills at and around its thresholds, and a stale flag no play leaves: a model
// test of the refresh on the record it is given.
TEST_F(RequirementTest, SkillFlagsFollowTheSkillsExactly) {
    Data().charm = 600.0f;
    Data().charmBonus = 200.0f;
    Data().intelligence = 49.9f;
    Data().practicality = 250.0f;
    personage->SetFlagByName(L"Intelligence1000");   // stale: the skill no longer reaches it
    personage->SetFlagByName(L"SubTaskGetJob");      // not a skill flag: kept
    UpdateSkillFlags();
    EXPECT_EQ(SkillFlagsHeld(L"Charm"), (std::vector<std::wstring>{L"Charm800", L"Charm750", L"Charm650",
                                                                   L"Charm500", L"Charm400", L"Charm300",
                                                                   L"Charm250", L"Charm200", L"Charm150",
                                                                   L"Charm100", L"Charm50"}));
    EXPECT_TRUE(SkillFlagsHeld(L"Intelligence").empty());
    EXPECT_EQ(SkillFlagsHeld(L"Practice"), (std::vector<std::wstring>{L"Practice250", L"Practice200",
                                                                      L"Practice150", L"Practice100",
                                                                      L"Practice50"}));
    EXPECT_TRUE(personage->HasFlagByName(L"SubTaskGetJob"));
    EXPECT_TRUE(trophies.empty());

    Data().charm = 0.0f;
    Data().charmBonus = 0.0f;
    UpdateSkillFlags();
    EXPECT_TRUE(SkillFlagsHeld(L"Charm").empty()) << "flags go when the skill drops";
}

TEST_F(RequirementTest, ReachingAThousandInAnySkillAwardsTheMasterTrophy) {
    for (float SPersonageData::*skill : {&SPersonageData::practicality, &SPersonageData::intelligence,
                                         &SPersonageData::charmBonus}) {
        personage->ResetData();
        trophies.clear();
        Data().*skill = 1000.0f;
        UpdateSkillFlags();
        ASSERT_EQ(trophies.size(), 1u);
        EXPECT_EQ(trophies[0], (std::pair<int, float>{22, 100.0f}));
    }
    personage->ResetData();
    trophies.clear();
    Data().charm = 999.9f;
    UpdateSkillFlags();
    EXPECT_TRUE(trophies.empty());
}

TEST_F(RequirementTest, SkillFlagsWithoutPlayerDoNothing) {
    g_pPersonage = nullptr;
    UpdateSkillFlags();
    EXPECT_TRUE(trophies.empty());
}

} // namespace
