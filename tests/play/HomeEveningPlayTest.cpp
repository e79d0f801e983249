// SPDX-License-Identifier: GPL-3.0-or-later
// An evening at home played on the real program from a kept save: Ann buys a
// new top and dresses from the wardrobe in one she had, or goes to sleep and
// wakes the next morning; her save shows it against the save she started from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "HomeEveningScript.h"
#include "KeptPlayer.h"
#include "Personage.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

struct SEvening {
    std::unique_ptr<CPersonage> before, after;
};

SEvening Play(rwtest::CPlayRun& run, rwtest::EEvening what) {
    run.InstallCheatConfig();   // Ctrl+S saves
    rwtest::SPlayOptions options;
    options.fixedDt = "0.02";
    options.maxFrames = 6000;
    SEvening e;
    if (what == rwtest::EEvening::Sleep) {   // first home, where her evening is saved
        EXPECT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kSleepSave));
        EXPECT_EQ(run.Run(rwtest::WalkHomeScript(), options), 0) << run.Describe();
    } else {
        EXPECT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kEveningSave));
    }
    e.before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    EXPECT_EQ(run.Run(rwtest::HomeEveningScript(what, false), options), 0) << run.Describe();
    e.after = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    return e;
}

bool SameClothesRecord(const SItemColors& a, const SItemColors& b) {
    return a.itemId == b.itemId && std::memcmp(a.colors, b.colors, sizeof a.colors) == 0;
}

TEST(HomeEveningPlay, AnnPutsOnATopSheHadFromTheWardrobe) {
    rwtest::CPlayRun run;
    const SEvening e = Play(run, rwtest::EEvening::Wardrobe);
    ASSERT_TRUE(e.before && e.after) << run.Describe();
    const SPersonageData &was = e.before->Data(), &is = e.after->Data();
    // The tops she had, all alike; the one bought comes after them, unlike them.
    const SItemColors top = was.ownedClothes[1][0];
    int had = 0;
    while (had < kClothesSlots && was.ownedClothes[1][had].itemId != -1) ++had;
    ASSERT_GT(had, 0);
    ASSERT_LT(had, kClothesSlots);
    ASSERT_TRUE(SameClothesRecord(was.ownedClothes[1][had - 1], top));
    const SItemColors& bought = is.ownedClothes[1][had];
    ASSERT_NE(bought.itemId, -1) << "a top bought";
    ASSERT_NE(bought.itemId, top.itemId);
    const SItemColors& worn = is.lookColors[1];
    EXPECT_EQ(worn.itemId, top.itemId) << "the top she had, not the new one she wore out of the store";
    EXPECT_EQ(std::memcmp(worn.colors, top.colors, sizeof top.colors), 0) << "worn in its own colours";
    // The rows she did not touch keep what she wore.
    for (int slot : {0, 2, 3}) EXPECT_EQ(is.lookColors[slot].itemId, was.lookColors[slot].itemId) << slot;
    float charm = 0.0f;
    for (const SItemColors& piece : is.lookColors) charm += piece.itemId != -1 ? static_cast<float>(piece.value) : 0.0f;
    EXPECT_FLOAT_EQ(is.charmBonus, charm) << "the charm of what she wears";
    for (int k = 0; k < had; ++k) EXPECT_TRUE(SameClothesRecord(is.ownedClothes[1][k], top)) << "still in the wardrobe " << k;
}

// The evening's numbers as the night's first row gives them.
struct SNightRow {
    float fatigue = -1, happiness = -1, bonus = -1, morningLoss = -1;
};
SNightRow NightRow(const rwtest::CPlayRun& run) {
    SNightRow r;
    for (const rwtest::SLogRow& row : run.LogRows())
        if (std::sscanf(row.text.c_str(), "The night begins: fatigue %f, happiness %f, bonus %f, morning loss %f.",
                        &r.fatigue, &r.happiness, &r.bonus, &r.morningLoss) == 4)
            return r;
    return {};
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
    ASSERT_EQ(was.currentWayPoint, 33) << "at her door";
    // She goes in at her door and to bed at once: the night starts from the evening she kept.
    const SNightRow night = NightRow(run);
    ASSERT_GE(night.fatigue, 0.0f) << run.Describe();
    EXPECT_NEAR(night.fatigue, was.fatigue, 0.05f);
    EXPECT_NEAR(night.happiness, was.happiness, 0.05f);
    ASSERT_GT(was.satiety, 0.0f) << "fed: no hunger in the morning's loss";
    // Fatigue falls by half the evening hours, by half the happiness and the home's bonus over the night
    // and by 20 at waking. What half the happiness and the bonus left of the evening's fatigue, halved, is
    // the share of the new day lost in the morning.
    const float loss = std::max(0.0f, was.fatigue - was.happiness / 2 - night.bonus) / 2;
    ASSERT_GT(loss, 0.0f);
    EXPECT_NEAR(night.morningLoss, loss, 0.1f);
    const float rested = std::max(0.0f, std::max(0.0f, was.fatigue - was.dayTimeLeft / 2) - was.happiness / 2 - night.bonus);
    EXPECT_NEAR(is.fatigue, std::max(0.0f, rested - 20.0f), 0.1f);
    EXPECT_NEAR(is.dayTimeLeft, (1.0f - loss / 100.0f) * is.dayLength, 0.1f);
    EXPECT_FLOAT_EQ(is.happiness, was.happiness);
    EXPECT_FLOAT_EQ(is.satiety, was.satiety);
    EXPECT_EQ(is.wellFedDays, was.wellFedDays + 1);
    EXPECT_TRUE(run.HasRow("A new day begins: " + std::to_string(was.livedDays + 1) + " days lived."));
}

} // namespace
