// A new user's first day played on the built game from an empty folder,
// without the cheat configuration: the front door, the tutorial's hints as they
// come, the first purchase, the first job and its level won, a shift, the
// night at home and the save the escape menu leaves behind.
#include <gtest/gtest.h>

#include <chrono>

#include "FirstDayScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "qelcore/StringUtil.h"

namespace {

constexpr int kStartMoney = 15;   // what a new character owns

TEST(EndToEnd, ANewUsersFirstDayFromTheFrontDoorToTheSavedNight) {
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 12000;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run.Run(rwtest::FirstDayScript(false), options), 0) << run.Describe();
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(took.count(), 120) << "the whole first day, played from the menu";

    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    EXPECT_TRUE(run.Exists("Users/Ann.dat"));
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    const SPersonageData& d = ann->Data();
    EXPECT_EQ(qelcore::ReadUtf16Field(d.name, std::size(d.name)), L"Ann");
    EXPECT_EQ(d.homeType, 1) << "the home the tutorial sent her to";
    EXPECT_EQ(d.money, kStartMoney - rwtest::kFirstDayPurchase);
    EXPECT_EQ(d.livedDays, 1) << "one night";
    EXPECT_EQ(d.level, 0);
    EXPECT_EQ(d.tutorialStep, 10) << "sent to the city hall for a job";
}

} // namespace
