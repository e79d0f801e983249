// SPDX-License-Identifier: GPL-3.0-or-later
// An evening at home played on the real program: Ann dresses from the
// wardrobe, or goes to sleep and wakes the next morning; her save shows it.
#include <gtest/gtest.h>

#include <cstring>

#include "HomeEveningScript.h"
#include "Personage.h"
#include "PlayRun.h"

namespace {

struct SEvening {
    std::unique_ptr<CPersonage> before, after;
};

SEvening Play(rwtest::CPlayRun& run, rwtest::EEvening what) {
    run.InstallCheatConfig();   // Ctrl+S saves
    EXPECT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", rwtest::AnnAtHome));
    SEvening e;
    e.before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    rwtest::SPlayOptions options;
    options.fixedDt = "0.02";
    options.maxFrames = 4000;
    EXPECT_EQ(run.Run(rwtest::HomeEveningScript(what, false), options), 0) << run.Describe();
    e.after = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    return e;
}

TEST(HomeEveningPlay, AnnPutsOnHerTopFromTheWardrobe) {
    rwtest::CPlayRun run;
    const SEvening e = Play(run, rwtest::EEvening::Wardrobe);
    ASSERT_TRUE(e.before && e.after) << run.Describe();
    ASSERT_NE(e.before->Data().lookColors[1].itemId, 21003);
    const SItemColors& worn = e.after->Data().lookColors[1];
    const SItemColors top = rwtest::OwnedTop();
    EXPECT_EQ(worn.itemId, top.itemId);
    EXPECT_EQ(std::memcmp(worn.colors, top.colors, sizeof top.colors), 0) << "worn in its own colours";
    // The rows she did not touch keep what she wore.
    for (int slot : {0, 2, 3})
        EXPECT_EQ(e.after->Data().lookColors[slot].itemId, e.before->Data().lookColors[slot].itemId) << slot;
    EXPECT_FLOAT_EQ(e.after->Data().charmBonus, static_cast<float>(top.value));
    EXPECT_EQ(e.after->Data().ownedClothes[1][0].itemId, top.itemId) << "still in the wardrobe";
}

TEST(HomeEveningPlay, AnnSleepsThroughTheNightToTheNextMorning) {
    rwtest::CPlayRun run;
    const SEvening e = Play(run, rwtest::EEvening::Sleep);
    ASSERT_TRUE(e.before && e.after) << run.Describe();
    const SPersonageData &was = e.before->Data(), &is = e.after->Data();
    EXPECT_EQ(is.livedDays, was.livedDays + 1);
    EXPECT_EQ(is.daysCounter, was.daysCounter + 1);
    EXPECT_EQ(is.dayState, 0);
    EXPECT_FLOAT_EQ(is.nightProgress, 0.0f);
    // Fatigue 70 falls by half the 30 evening hours, by half the happiness (30) over the night
    // and by 20 at waking. What half the happiness left of the evening's 70, halved, is the
    // share of the new day lost in the morning: 20 %.
    EXPECT_NEAR(is.fatigue, 70.0f - 15.0f - 30.0f - 20.0f, 0.1f);
    EXPECT_NEAR(is.dayTimeLeft, 0.8f * is.dayLength, 0.1f);
    EXPECT_FLOAT_EQ(is.happiness, was.happiness);
    EXPECT_FLOAT_EQ(is.satiety, was.satiety);
    EXPECT_EQ(is.wellFedDays, was.wellFedDays + 1);
    EXPECT_TRUE(run.HasRowContaining("The night begins: fatigue 70.0, happiness 60.0, bonus 0.0, morning loss 20.0."))
        << run.Describe();
    EXPECT_TRUE(run.HasRow("A new day begins: " + std::to_string(was.livedDays + 1) + " days lived."));
}

} // namespace
