// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the social network for the main menu through its MENU button and the
// escape menu's Exit, on the real program: the curtain closes the network, so
// that Play brings back the city map and from there the home.
#include <gtest/gtest.h>

#include "../e2e/FirstDayScript.h"
#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

TEST(NetworkToMainMenuPlay, TheNetworkClosesOnTheWayToTheMainMenuAndPlayShowsTheMapAndTheHome) {
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));   // she has a home
    rwtest::CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    rwtest::WalkTo(s, L"dom_1");
    s.Line(0, "wait-control BSleep");
    s.Line(20, "click BBook");          // the home's way to the network
    s.Line(0, "wait-control BMap");
    s.Line(20, "click BMenu");
    s.Line(0, "wait-log Game state 8 -> 10.");
    s.Line(40, "click BExit");
    s.Line(0, "wait-control BPlay");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();                  // the map's letter: the network has gone
    s.Line(0, "wait-control BPacebook");
    rwtest::WalkTo(s, L"dom_1");
    s.Line(0, "wait-control BSleep");      // and the home again
    s.Line(20, "close");
    s.Line(40, "click BYes");
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 5000;
    EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
