// SPDX-License-Identifier: GPL-3.0-or-later
// The work round played as a player would, on the real program, from a save
// the game wrote at a level's start: she switches on the instant expert and
// takes money by keyword, takes the janitor's job at the city hall, works two
// shifts at the car dealer as an instant expert, sees the trophy she won on
// the map, saves, and browses her trophies from the main menu. The save is
// checked against what she had when she started, and the log.
#include <gtest/gtest.h>

#include <algorithm>

#include "KeptPlayer.h"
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
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kWorkRoundSave));
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(before, nullptr);
    SPersonageData start = before->Data();
    CPersonageFields was(start);
    ASSERT_NE(start.currentJob, 0) << "another job than the janitor's";
    ASSERT_LT(was.JobExperience(0), 100.0f) << "no janitor's expert yet";
    ASSERT_LT(was.Trophy(11), 100.0f);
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
    EXPECT_EQ(d.money, start.money + rwtest::kMoneyByKeyword + 12 + 14) << "a plain wage, then an expert's";
    EXPECT_EQ(d.totalEarned, start.totalEarned + 26);
    EXPECT_EQ(d.currentJob, 0);
    EXPECT_EQ(fields.JobPlaceType(), 19);
    EXPECT_FLOAT_EQ(fields.JobExperience(0), 100.0f);
    CVelmo::InitRequirementNames();
    const int janitor = CVelmo::GetRequirementId(L"ExpertJanitorShowroom");
    EXPECT_EQ(std::count(std::begin(d.flags), std::end(d.flags), janitor), 1);
    // One expert more than she had; two shifts more on the shift counts.
    const int expertsBefore = static_cast<int>(
        std::count_if(std::begin(start.jobExperience), std::end(start.jobExperience), [](float e) { return e >= 100.0f; }));
    const struct { int id; float value; } trophies[] = {{11, 100.0f},
                                                        {15, (expertsBefore + 1) * 10.0f},
                                                        {13, was.Trophy(13) + 10.0f},
                                                        {14, was.Trophy(14) + 5.0f},
                                                        {27, was.Trophy(27)},
                                                        {9, was.Trophy(9)}};
    for (const auto& t : trophies) EXPECT_NEAR(fields.Trophy(t.id), t.value, 1e-3f) << t.id;
    // The city hall known from an earlier day: a visit of the day, no new place.
    EXPECT_EQ(fields.VisitState(4), 11);
    EXPECT_EQ(fields.DistinctVisits(), was.DistinctVisits() + 1);
    EXPECT_EQ(fields.NewLocations(), was.NewLocations());
    EXPECT_EQ(was.VisitState(19), 0);
    EXPECT_EQ(fields.VisitState(19), 0) << "a job holder's visit counts nothing";
    for (const SPendingValue& p : d.pending) EXPECT_EQ(p.id, -1);
    // The day: two walks and two shifts of the job's 6 hours.
    EXPECT_LT(d.dayTimeLeft, start.dayTimeLeft - 12.0f);
    EXPECT_GT(d.dayTimeLeft, 0.0f);
}

} // namespace
