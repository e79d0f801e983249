// SPDX-License-Identifier: GPL-3.0-or-later
// The work round played as a player would, on the real program: a player made
// beforehand with the game's own code takes the janitor's job at the city
// hall, works two shifts at the car dealer as an instant expert, sees the
// trophy she won on the map, saves, and browses her trophies from the main
// menu. The save and the log are checked.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"
#include "WorkScript.h"

namespace {

TEST(WorkPlay, AnnTakesAJobWorksTwoShiftsAndBrowsesHerTrophies) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", rwtest::AnnBeforeWork));
    const int earnedBefore = 0;
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 5000;
    EXPECT_EQ(run.Run(rwtest::WorkScript(false), options), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    // The escape menu opened over the map, once (not over the trophy popup), and left it for the main menu.
    const auto& rows = run.LogRows();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const rwtest::SLogRow& row) { return row.text.find("Game state 8 -> 10.") != std::string::npos; }),
              1);
    EXPECT_TRUE(run.HasRowContaining("control BMenu is disabled"));
    EXPECT_TRUE(run.HasRow("Game state 10 -> 8."));
    for (const rwtest::SLogRow& row : run.LogRows()) {
        EXPECT_EQ(row.text.find("BootyWin.xml"), std::string::npos) << row.text;
        EXPECT_EQ(row.text.find("GiveTrophyWin.xml"), std::string::npos) << row.text;
        EXPECT_EQ(row.text.find("%s"), std::string::npos) << row.text;
    }
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    SPersonageData d = ann->Data();
    CPersonageFields fields(d);
    EXPECT_EQ(d.money, 9990 + 12 + 14) << "a plain wage, then an expert's";
    EXPECT_EQ(d.totalEarned, earnedBefore + 26);
    EXPECT_EQ(d.currentJob, 0);
    EXPECT_EQ(fields.JobPlaceType(), 19);
    EXPECT_FLOAT_EQ(fields.JobExperience(0), 100.0f);
    CVelmo::InitRequirementNames();
    const int janitor = CVelmo::GetRequirementId(L"ExpertJanitorShowroom");
    EXPECT_EQ(std::count(std::begin(d.flags), std::end(d.flags), janitor), 1);
    const struct { int id; float value; } trophies[] = {
        {11, 100.0f}, {15, 10.0f}, {13, 10.0f}, {14, 5.0f}, {27, 20.0f}, {9, 1.0f / 28.0f * 100.0f}};
    for (const auto& t : trophies) EXPECT_NEAR(fields.Trophy(t.id), t.value, 1e-3f) << t.id;
    EXPECT_EQ(fields.VisitState(4), 11);
    EXPECT_EQ(fields.VisitState(19), 0) << "a job holder's visit counts nothing";
    for (const SPendingValue& p : d.pending) EXPECT_EQ(p.id, -1);
    // The day: two walks and two shifts of the job's 6 hours.
    EXPECT_LT(d.dayTimeLeft, 25.0f - 12.0f);
    EXPECT_GT(d.dayTimeLeft, 0.0f);
}

} // namespace
