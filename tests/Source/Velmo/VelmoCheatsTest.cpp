// SPDX-License-Identifier: GPL-3.0-or-later
// Console keywords on a character in memory: what each one changes, letter
// case, unknown text, and nothing at all while CheatOn is off.
#include <algorithm>
#include <cstring>
#include <set>

#include "Game.h"
#include "KeptSave.h"
#include "Personage.h"
#include "Place.h"
#include "SoaringDigits.h"
#include "VelmoCheats.h"
#include "VelmoFixture.h"
#include "VelmoRegistry.h"

namespace velmo_test {

// This fixture stands apart from VelmoTest: it builds a character with no core and runs keywords
// straight against it.
class CheatCommands : public ::testing::Test {
protected:
    // The keyword and requirement tables are global and are filled only if empty, so they are
    // built once for the whole run. ReadCheatConfig turns CheatOn on again for every test, undoing
    // any test that switched it off.
    void SetUp() override {
        if (g_CheatCommands.empty()) CVelmo::InitCheatCommands();
        if (g_RequirementIds.empty()) CVelmo::InitRequirementNames();
        ASSERT_TRUE(flow.ReadCheatConfig());
        person = new CPersonage(nullptr, nullptr);
        person->ResetData();
        g_pPersonage = person;
        g_soaringDigits.Clear();
    }
    // g_pPersonage is cleared before the character is deleted, so no keyword can reach a freed
    // character.
    void TearDown() override {
        g_pPersonage = nullptr;
        delete person;
        g_soaringDigits.Clear();
    }
    // Tests read a return of 0 as "nothing was done".
    int Run(const wchar_t* keyword) { return CVelmo::RunCheatKeyword(keyword); }
    SPersonageData& D() { return person->Data(); }
    // A flag slot holding -1 is empty, so this counts the flags the character holds.
    int FlagCount() const {
        const auto& f = person->Data().flags;
        return static_cast<int>(std::count_if(std::begin(f), std::end(f), [](int32_t v) { return v != -1; }));
    }

    rwtest::CFakeGameFlow flow;
    CPersonage* person = nullptr;
};

// Fifty-eight distinct ids with 101 as the smallest and 158 as the largest fill the range exactly,
// since 158 - 101 + 1 = 58.
TEST_F(CheatCommands, TheTableHas58KeywordsWithIds101To158)
{
    EXPECT_EQ(g_CheatCommands.size(), 58u);
    std::set<int> ids;
    for (const auto& [keyword, id] : g_CheatCommands) ids.insert(id);
    EXPECT_EQ(ids.size(), 58u);
    EXPECT_EQ(*ids.begin(), 101);
    EXPECT_EQ(*ids.rbegin(), 158);
    const struct { const wchar_t* keyword; int id; } spots[] = {
        {L"money", 101}, {L"profy", 108}, {L"sport", 113}, {L"totalsatisfaction", 116}, {L"level0", 117},
        {L"level20", 137}, {L"stats", 138}, {L"producer", 143}, {L"ExpertArtistGallery", 144},
        {L"ExpertHeadOfDevelopmentNanotech", 158}};
    for (const auto& s : spots) EXPECT_EQ(g_CheatCommands.at(s.keyword), s.id) << s.id;
}

TEST_F(CheatCommands, NothingRunsWithCheatOnOff)
{
    // The shipped configuration has CheatOn off.
    ASSERT_TRUE(flow.ReadShippedConfig());
    const SPersonageData before = D();
    for (const wchar_t* k : {L"money", L"level20", L"stats", L"openall", L"totalsatisfaction"}) EXPECT_EQ(Run(k), 0);
    // The byte comparison covers the whole character record, so any change to any field fails the
    // test.
    EXPECT_EQ(std::memcmp(&before, &D(), sizeof(SPersonageData)), 0);
    EXPECT_TRUE(g_soaringDigits.Digits().empty());
}

TEST_F(CheatCommands, MoneyTwiceAddsTwiceWithTwoFloatingDigits)
{
    const int start = D().money;
    EXPECT_EQ(Run(L"money"), kCheatMoney);
    // Running it twice adds twice with no cap: 2000000 in total, and one floating digit per run.
    EXPECT_EQ(Run(L"money"), kCheatMoney);
    EXPECT_EQ(D().money, start + 2000000);
    EXPECT_EQ(g_soaringDigits.Digits().size(), 2u);
}

TEST_F(CheatCommands, OtherLetterCaseOrUnknownTextDoesNothingAndIsNotStored)
{
    const SPersonageData before = D();
    // Lookup is exact and case-sensitive: "Money", a trailing space, "expertdesigner" against the
    // table's "ExpertDesigner", and level21 past level20 all return 0.
    for (const wchar_t* k : {L"Money", L"MONEY", L"", L"money ", L"expertdesigner", L"level21"}) EXPECT_EQ(Run(k), 0);
    EXPECT_EQ(std::memcmp(&before, &D(), sizeof(SPersonageData)), 0);
    // The table still has 58 entries, so looking up an unknown keyword does not insert it.
    EXPECT_EQ(g_CheatCommands.size(), 58u);
}

// Her save at the start of level 9: not fed full, tired, unhappy, a quarter of the day left.
TEST_F(CheatCommands, NeedsAndDayTime)
{
    ASSERT_EQ(person->LoadFromFile(rwtest::KeptSavePath("playthrough/level09.vlm").wstring(), 0), 1);
    ASSERT_LT(D().satiety, 100.0f);
    ASSERT_GT(D().fatigue, 0.0f);
    ASSERT_LT(D().happiness, 100.0f);
    ASSERT_LT(D().dayTimeLeft, D().dayLength);
    ASSERT_EQ(D().endlessDay, 0);
    Run(L"satiety");
    Run(L"fatigue");
    Run(L"happiness");
    EXPECT_EQ(D().satiety, 100.0f);
    EXPECT_EQ(D().fatigue, 0.0f);
    EXPECT_EQ(D().happiness, 100.0f);

    // "infinity" sets the endless day, and "time" then clears it again and refills the day to its
    // full length.
    Run(L"infinity");
    EXPECT_EQ(D().endlessDay, 1);
    Run(L"time");   // clears the endless day again
    EXPECT_EQ(D().endlessDay, 0);
    EXPECT_EQ(D().dayTimeLeft, D().dayLength);

    Run(L"speed");
    EXPECT_EQ(D().walkSpeed, 300.0f);
    Run(L"profy");
    EXPECT_EQ(D().expert, 1);
}

TEST_F(CheatCommands, LevelsSetTheChapterFromLevel3On)
{
    // Worked example: levels 3 to 10 give chapter 0, 11 to 17 give chapter 1, and 18 to 20 give
    // chapter 2. Below level 3 the chapter is left alone, so level2 after level15 keeps 1 and
    // level0 after level18 keeps 2.
    const struct { const wchar_t* keyword; int level; int chapter; } steps[] = {
        {L"level20", 20, 2}, {L"level15", 15, 1}, {L"level2", 2, 1}, {L"level3", 3, 0}, {L"level10", 10, 0},
        {L"level11", 11, 1}, {L"level17", 17, 1}, {L"level18", 18, 2}, {L"level0", 0, 2}};
    for (const auto& s : steps) {
        Run(s.keyword);
        EXPECT_EQ(D().level, s.level) << qelcore::WideToUtf8(s.keyword);
        EXPECT_EQ(D().careerChapters[0], s.chapter) << qelcore::WideToUtf8(s.keyword);
    }
}

TEST_F(CheatCommands, FlagListsAreAddedOnceEach)
{
    const int start = FlagCount();
    // buyallthings adds 30 flags, and a second run adds none because flags already held are
    // skipped.
    Run(L"buyallthings");
    EXPECT_EQ(FlagCount(), start + 30);
    EXPECT_TRUE(person->HasFlagByName(L"Kimono"));
    Run(L"buyallthings");
    EXPECT_EQ(FlagCount(), start + 30);

    // Each finishing keyword adds its own flag list (college 26, university 11, stadium 13) and
    // sets its classes to 50.
    Run(L"completecollege");
    EXPECT_EQ(FlagCount(), start + 30 + 26);
    EXPECT_TRUE(std::all_of(std::begin(D().collegeClasses), std::end(D().collegeClasses), [](int v) { return v == 50; }));
    Run(L"completeuniversity");
    Run(L"completestadium");
    EXPECT_EQ(FlagCount(), start + 30 + 26 + 11 + 13);
    EXPECT_EQ(D().universityClasses[99], 50);
    EXPECT_EQ(D().sportClasses[0], 50);

    Run(L"ExpertDesigner");
    Run(L"expert20");
    EXPECT_TRUE(person->HasFlagByName(L"ExpertDesigner"));
    EXPECT_TRUE(person->HasFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs"));
}

TEST_F(CheatCommands, TotalSatisfactionAddsEveryRequirementId)
{
    Run(L"totalsatisfaction");
    for (const auto& [name, id] : g_RequirementIds) EXPECT_TRUE(person->HasFlag(id)) << qelcore::WideToUtf8(name);
    // Flag 0 must stay unset, since it is not a requirement id.
    EXPECT_FALSE(person->HasFlag(0));
}

TEST_F(CheatCommands, StatsRaiseTheSkillsAndEveryThresholdFlag)
{
    Run(L"stats");
    EXPECT_EQ(D().intelligence, 1000.0f);
    EXPECT_EQ(D().practicality, 1000.0f);
    EXPECT_EQ(D().charm, 1000.0f);
    for (const wchar_t* flag : {L"Intelligence50", L"Intelligence1000", L"Practice1000", L"Charm1000"})
        EXPECT_TRUE(person->HasFlagByName(flag)) << qelcore::WideToUtf8(flag);
}

TEST_F(CheatCommands, OpenAllOpensEveryPlaceTypeAndTheElevenSwitches)
{
    Run(L"openall");
    // Place types 1 to 28 are checked; slot 0 is not.
    for (int t = 1; t <= 28; ++t) {
        EXPECT_EQ(D().placeHighlight[t], 1) << t;
        EXPECT_EQ(D().placeOpen[t], 1) << t;
    }
    EXPECT_TRUE(std::all_of(std::begin(D().daySwitches), std::end(D().daySwitches), [](int v) { return v == 1; }));
    EXPECT_EQ(D().switch1F8, 1);
    EXPECT_TRUE(std::all_of(std::begin(D().switches1FC), std::end(D().switches1FC), [](int v) { return v == 1; }));
    EXPECT_EQ(g_FireworksInterval, 0.2f);
    // The fireworks interval is global and outlives the test, so it is put at 0.9 after the check.
    g_FireworksInterval = 0.9f;
}

TEST_F(CheatCommands, CharacterKeywordsWithoutACharacterDoNothing)
{
    // The fixture's character still exists, but with the global pointer cleared every keyword must
    // return 0 and show no digit.
    g_pPersonage = nullptr;
    for (const wchar_t* k : {L"money", L"level5", L"stats"}) EXPECT_EQ(Run(k), 0);
    EXPECT_TRUE(g_soaringDigits.Digits().empty());
}

} // namespace velmo_test
