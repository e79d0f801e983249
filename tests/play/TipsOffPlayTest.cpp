// SPDX-License-Identifier: GPL-3.0-or-later
// A new player who ticks "Do not show tips" at the first tip, on the real
// program: the tutorial is over, and the FLAT the tip names is her home all
// the same (its own screen opens, not its sale).
#include <gtest/gtest.h>

#include "../e2e/FirstDayScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"

namespace {

std::string TipsOffScript(bool shots) {
    rwtest::CScriptWriter s(shots);
    rwtest::FrontDoor(s);
    s.Line(0, "wait-control BOk");
    s.Line(5, "click Check");
    s.Shot(5, "tips_off_ticked");
    s.Line(1, "click BOk");
    // With the tutorial over, the level's letter comes at once.
    s.CloseLevelLetter("tips_off_letter");
    s.Shot(10, "tips_off_map");
    rwtest::WalkTo(s, L"dom_1");
    s.Line(0, "wait-control BSleep");     // the home's own screen, not the sale of it
    s.Shot(20, "tips_off_home");
    s.Line(5, "click BExit");
    s.WaitForMap();
    s.Shot(200, "tips_off_map_again");
    rwtest::SaveAndQuit(s);
    return s.Text();
}

TEST(TipsOffPlay, TheFirstTipTickedEndsTheTutorialAndTheFlatIsStillHerHome) {
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options = rwtest::FirstDayOptions();
    options.maxFrames = 4000;
    ASSERT_EQ(run.Run(TipsOffScript(false), options), 0) << run.Describe();
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    EXPECT_EQ(ann->Data().homeType, 1);
    EXPECT_EQ(ann->Data().tutorialStep, 20);
    EXPECT_EQ(ann->Data().money, 15) << "nothing was bought";
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
