// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under an input script, as play tests run it: the load
// ends in the menu state, the close box and the exit question quit with exit
// code 0; a click on a control that is not there, or a frame limit before a
// screenshot, fails the run with 3.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayRun.h"

namespace {

// The row filed when the load ends and the main menu's state is entered.
const char* kMenuReached = "1 wait-log Game state 16 -> 8.\n";

TEST(PlayRun, StartsToTheMenuStateAndQuitsThroughTheExitQuestion) {
    rwtest::CPlayRun run;
    EXPECT_FALSE(run.Exists("Users"));
    EXPECT_FALSE(run.Exists("VelmoSaves"));
    ASSERT_EQ(run.Run(std::string(kMenuReached) + "+1 screenshot menu.png\n+1 close\n+60 click BYes\n"), 0)
        << run.Describe();
    EXPECT_TRUE(run.HasRow("Game state 16 -> 8."));
    EXPECT_TRUE(run.HasRow("Screenshot " + (run.Folder() / "menu.png").string() + " saved."));
    EXPECT_TRUE(run.Exists("menu.png"));
    EXPECT_FALSE(run.HasRowContaining("Input script:")) << run.Describe();
    // It ended by the answer, long before the frame limit.
    EXPECT_TRUE(run.HasRow("WinApp. OK."));
    EXPECT_FALSE(run.HasRowContaining("3000 frames presented"));
}

// The exit question asked before the load ends holds the state change back: the main menu is
// entered once all the same, not again in each frame the question stays open. A start without
// the question is the measure (the new-player window looks for saves too).
TEST(PlayRun, TheExitQuestionOverTheLoadsEndEntersTheMainMenuOnce) {
    const auto lookedFor = [](const rwtest::CPlayRun& run) {
        const auto& rows = run.LogRows();
        return std::count_if(rows.begin(), rows.end(),
                             [](const rwtest::SLogRow& r) { return r.text == "No one user save was found!"; });
    };
    rwtest::CPlayRun plain;
    ASSERT_EQ(plain.Run("1 wait-log Game state 16 -> 8.\n+120 close\n+60 click BYes\n"), 0) << plain.Describe();
    rwtest::CPlayRun asked;
    ASSERT_EQ(asked.Run("2 close\n+0 wait-log No one user save was found!\n+120 click BNo\n"
                        "+0 wait-log Game state 16 -> 8.\n+1 close\n+60 click BYes\n"), 0)
        << asked.Describe();
    EXPECT_GE(lookedFor(plain), 1);
    EXPECT_EQ(lookedFor(asked), lookedFor(plain)) << asked.Describe();
    EXPECT_TRUE(asked.HasRow("WinApp. OK."));
}

TEST(PlayRun, AClickOnAControlThatIsNotThereFailsTheRunAndTheScriptGoesOn) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(std::string(kMenuReached) + "+1 click NoSuchControl\n+1 close\n+60 click BYes\n"), 3)
        << run.Describe();
    const auto errors = run.RowsOfLevel("error");
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Input script: line 2: no visible control NoSuchControl"),
              errors.end()) << run.Describe();
    EXPECT_TRUE(run.HasRow("WinApp. OK."));
    EXPECT_FALSE(run.HasRowContaining("never delivered"));   // the quit after it was played
}

TEST(PlayRun, AScriptThatDoesNotParseStopsTheStartWithExitCode3) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(std::string(kMenuReached) + "+1 jump\n"), 3) << run.Describe();
    EXPECT_TRUE(run.HasRow("Input script: line 2: unknown event 'jump'"));
    EXPECT_FALSE(run.HasRowContaining("Game state"));
}

TEST(PlayRun, AWaitLogStillPendingAtTheFrameLimitFailsTheRun) {
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options;
    options.maxFrames = 1000;   // the load takes a few hundred
    ASSERT_EQ(run.Run(std::string(kMenuReached) + "+0 wait-log No such row\n+1 close\n", options), 3)
        << run.Describe();
    EXPECT_TRUE(run.HasRow("Input script: line 2: wait-log No such row still pending"));
    EXPECT_TRUE(run.HasRow("Input script: 2 line(s) never delivered"));
}

// A screenshot the frame limit came before fails the run; a script played to
// its end before the limit passes.
TEST(PlayRun, TheFrameLimitBeforeTheScriptsLastScreenshotFailsTheRun) {
    struct SCase {
        const char* rest;   // after the menu is reached
        int exitCode;
    };
    const SCase cases[] = {
        {"+1 screenshot menu.png\n+5000 screenshot late.png\n", 3},
        {"+1 screenshot menu.png\n", 0},
    };
    for (const SCase& c : cases) {
        rwtest::CPlayRun run;
        rwtest::SPlayOptions options;
        options.maxFrames = 1000;   // the load takes a few hundred
        ASSERT_EQ(run.Run(std::string(kMenuReached) + c.rest, options), c.exitCode) << c.rest << run.Describe();
        EXPECT_TRUE(run.Exists("menu.png")) << c.rest;
        EXPECT_FALSE(run.Exists("late.png")) << c.rest;
        EXPECT_TRUE(run.HasRowContaining("1000 frames presented")) << c.rest << run.Describe();
        EXPECT_EQ(run.HasRow("Input script: line 3: screenshot " + (run.Folder() / "late.png").string() +
                             " never made: the frame limit (QEL_MAX_FRAMES 1000) ended the run first"),
                  c.exitCode != 0)
            << c.rest << run.Describe();
    }
}

} // namespace

namespace {

// The close box over an open menu: the exit question is the one box shown, and
// the menu under it comes back when the player answers No.
TEST(PlayRun, TheExitQuestionOverAnOpenMenuIsTheOnlyBoxShown) {
    struct SCase {
        const char* open;     // the script lines that open the menu
        const char* control;  // a control of that menu's box
    };
    const SCase cases[] = {
        {"+1 click BCredits\n+1 wait-control BPlus\n", "BPlus"},
        {"+1 click BOptions\n+1 wait-control BApply\n", "BApply"},
    };
    for (const SCase& c : cases) {
        rwtest::CPlayRun run;
        const std::string script = std::string(kMenuReached) + "+60 text Ann\n+2 click BOk\n" +
                                   "+0 wait-log Ann user was created!\n+60 point " + c.control + "\n" + c.open +
                                   "+1 close\n+60 point " + c.control + "\n+1 click BNo\n+60 point " + c.control +
                                   "\n+1 close\n+60 click BYes\n";
        ASSERT_EQ(run.Run(script), 3) << c.control << run.Describe();
        const auto errors = run.RowsOfLevel("error");
        ASSERT_EQ(errors.size(), 2u) << c.control << run.Describe();
        // Before the menu opened (line 5) and while the question was up (line 9) the box was not drawn;
        // after the No (line 11) it was there again.
        EXPECT_EQ(errors[0], "Input script: line 5: no visible control " + std::string(c.control)) << run.Describe();
        EXPECT_EQ(errors[1], "Input script: line 9: no visible control " + std::string(c.control)) << run.Describe();
    }
}

} // namespace
