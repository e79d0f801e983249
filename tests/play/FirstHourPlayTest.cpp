// SPDX-License-Identifier: GPL-3.0-or-later
// A new player's first hour on the real program from an empty folder, without
// the cheat configuration: the character made with a body step and a head
// step, the first two days of the tutorial, the wardrobe, the social network
// left with Escape, the options cancelled and the credits closed from the
// main menu, and a second start that plays on with the saved character.
#include <gtest/gtest.h>

#include <algorithm>

#include "FirstHourScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "qelcore/StringUtil.h"

namespace {

rwtest::SPlayOptions FirstHourOptions() {
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 16000;
    return options;
}

size_t RowCount(const rwtest::CPlayRun& run, const std::string& text) {
    const auto& rows = run.LogRows();
    return static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [&](const rwtest::SLogRow& r) {
        return r.text == text;
    }));
}

// What the first hour leaves in Ann's save, after either start.
void ExpectTheFirstHoursSave(const rwtest::CPlayRun& run) {
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    SPersonageData& d = ann->Data();
    CPersonageFields fields(d);
    EXPECT_EQ(qelcore::ReadUtf16Field(d.name, std::size(d.name)), L"Ann");
    EXPECT_EQ(d.gender, 0);
    EXPECT_NE(fields.LookId(), 1) << "the body arrows stepped away from the first body";
    EXPECT_NE(fields.HeadField(CPersonageFields::kHead), 1) << "the head arrows stepped away from the first head";
    EXPECT_EQ(d.homeType, 1);
    EXPECT_EQ(d.livedDays, 2);
    EXPECT_EQ(d.level, 1) << "level 0 won with the first job";
    EXPECT_EQ(d.currentJob, 0);
    EXPECT_FLOAT_EQ(d.jobExperience[0], 10.0f) << "one shift";
    EXPECT_EQ(d.tutorialStep, 17);
    EXPECT_EQ(d.money, 15 - rwtest::kFirstDayPurchase + 12) << "the start money, the pizza and one wage";
    // A busy day (trophy 27) counts the places of one day: the third day saw only the home.
    EXPECT_FLOAT_EQ(fields.Trophy(27), 100.0f / 5) << "distinct places counted over more than one day";
}

TEST(FirstHourPlay, ANewPlayersFirstHourAndASecondStart) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(rwtest::FirstHourScript(false), FirstHourOptions()), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    EXPECT_TRUE(run.Exists("Users/Ann.dat"));
    ExpectTheFirstHoursSave(run);
    // The options once, as asked; closing the main menu's credits opened nothing more.
    EXPECT_EQ(RowCount(run, "Game state 8 -> 2."), 1u) << run.Describe();
    EXPECT_EQ(RowCount(run, "Game state 4 -> 8."), 1u);

    ASSERT_EQ(run.Run(rwtest::FirstHourRestartScript(false), FirstHourOptions()), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    ExpectTheFirstHoursSave(run);
}

} // namespace
