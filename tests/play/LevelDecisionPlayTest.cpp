// SPDX-License-Identifier: GPL-3.0-or-later
// The level decision played as a player would, on the real program: the
// level's letter, the network and its tabs, a job that does the level's tasks,
// the news, the won screen and the next friend's letter; a level whose days
// ran out ends in the lost screen; the last level's win leads past the end of
// the friends without a fault. The save and the logs are checked.
#include <gtest/gtest.h>

#include <algorithm>

#include "KeptPlayer.h"
#include "LevelDecisionScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"

namespace {

// No error row, no file of the new screens and letters missing, every sound played found.
void ExpectCleanLogs(const rwtest::CPlayRun& run) {
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    for (const rwtest::SLogRow& row : run.LogRows())
        for (const char* file : {"YouWinScreen", "YouLoseScreen", "Vm_win_screen", "Vm_lose_screen", "ContentsLetter",
                                 "ManOfTheYearWin", "MessFromAdvisor", "MessFromFriend", "Vm_letters_01"})
            EXPECT_EQ(row.text.find(file), std::string::npos) << row.text;
    if (run.Exists("soundlog.html")) {
        for (const rwtest::SLogRow& row : rwtest::ReadLogRows(run.Folder() / "soundlog.html"))
            EXPECT_NE(row.level, "error") << row.text;
    }
}

bool HasFlag(const SPersonageData& d, const wchar_t* requirement) {
    const int id = CVelmo::GetRequirementId(requirement);
    return id != 0 && std::count(std::begin(d.flags), std::end(d.flags), id) == 1;
}

// The won level from a save the game wrote: the meal that does level 5's last task opens the won
// screen, the level advances and the next friend writes. Her streak was already won: it stays.
TEST(LevelDecisionPlay, AMealDoesTheLevelsLastTaskTheWonScreenOpensAndTheNextFriendWrites) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kOneMealFromWinningSave));
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(before, nullptr);
    const SPersonageData start = before->Data();
    CVelmo::InitRequirementNames();
    ASSERT_FALSE(HasFlag(start, L"SubTaskEatAtRestaurant"));
    EXPECT_EQ(run.Run(rwtest::WonLevelScript(false), rwtest::LongPathOptions()), 0) << run.Describe();
    ExpectCleanLogs(run);
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    const SPersonageData& d = ann->Data();
    EXPECT_EQ(d.level, start.level + 1);
    EXPECT_FLOAT_EQ(d.trophies[0], 100.0f) << "a level won";
    EXPECT_EQ(d.winStreak, start.winStreak);
    EXPECT_EQ(d.keepStreak, 1);
    EXPECT_FLOAT_EQ(d.trophies[3], 100.0f) << "five in a row, kept";
    EXPECT_TRUE(HasFlag(d, L"SubTaskEatAtRestaurant"));
    EXPECT_FLOAT_EQ(d.taskBar, 0.0f) << "the next level starts with nothing done";
}

// From the save the game wrote on a level's last day: the night uses up its days and the network opens the lost
// screen, which breaks a win streak whose trophy is not yet won.
TEST(LevelDecisionPlay, DaysUsedUpOpenTheLostScreenWhichBreaksTheStreak) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kLastDayOfALostLevelSave));
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(before, nullptr);
    const SPersonageData start = before->Data();
    ASSERT_GT(start.winStreak, 0);
    ASSERT_EQ(start.keepStreak, 0) << "the streak's trophy is not yet won";
    ASSERT_GT(start.trophies[3], 0.0f);
    ASSERT_EQ(start.levelDaysUsed[start.level] + 1, start.levelDaysAllowed[start.level]) << "her level's last day";
    EXPECT_EQ(run.Run(rwtest::LostLevelScript(false), rwtest::LongPathOptions()), 0) << run.Describe();
    ExpectCleanLogs(run);
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    const SPersonageData& d = ann->Data();
    EXPECT_EQ(d.levelDaysUsed[start.level], d.levelDaysAllowed[start.level]) << "the night used up the days";
    EXPECT_EQ(d.winStreak, 0);
    EXPECT_EQ(d.keepStreak, 0);
    EXPECT_FLOAT_EQ(d.trophies[3], 0.0f);
    EXPECT_EQ(d.level, start.level) << "nothing won";
}

TEST(LevelDecisionPlay, WinningTheLastLevelWithEveryCareerEndsTheGame) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", rwtest::AnnBeforeTheLastDecision));
    EXPECT_EQ(run.Run(rwtest::LastLevelScript(), rwtest::LongPathOptions()), 0) << run.Describe();
    ExpectCleanLogs(run);
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    EXPECT_EQ(ann->Data().level, 21);
    EXPECT_FLOAT_EQ(ann->Data().trophies[0], 100.0f);
    EXPECT_FLOAT_EQ(ann->Data().trophies[1], 100.0f) << "the game's end is a trophy";
    EXPECT_EQ(CPersonageFields(ann->Data()).GameOver(), 1);
}

} // namespace
