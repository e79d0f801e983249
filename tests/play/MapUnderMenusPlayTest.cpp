// SPDX-License-Identifier: GPL-3.0-or-later
// The city map under the front-end menus, on the real program: with the escape
// menu, the options or the credits over it, the map's own frame holds (its
// network button, drawn under the menu, does nothing); once the menus are
// closed the same button takes the player to the network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeptPlayer.h"
#include "LevelDecisionScript.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

TEST(MapUnderMenusPlay, TheMapHoldsItsFrameUnderEveryFrontEndMenuAndRunsOnceTheyClose) {
    struct SMapMenuRow {
        const char* what;
        std::vector<std::string> open;    // from the map to the menu, as the player goes; waits are lines too
        std::vector<std::string> close;   // from that menu back to the map
    };
    const SMapMenuRow rows[] = {
        {"the escape menu (10)",
         {"key tap ESCAPE", "wait-log Game state 8 -> 10."},
         {"wait-control BContinue", "click BContinue"}},
        {"the options menu (2)",
         {"key tap ESCAPE", "wait-log Game state 8 -> 10.", "wait-control BOptions", "click BOptions",
          "wait-log Game state 10 -> 2."},
         {"wait-control BCancel", "click BCancel", "wait-control BContinue", "click BContinue"}},
        {"the credits menu (4)",
         {"key tap ESCAPE", "wait-log Game state 8 -> 10.", "wait-control BOptions", "click BOptions",
          "wait-log Game state 10 -> 2.", "wait-control BCredits", "click BCredits", "wait-log Game state 8 -> 4."},
         {"wait-control BOk", "click BOk", "wait-control BCancel", "click BCancel", "wait-log Game state 2 -> 8."}},
    };
    for (const SMapMenuRow& row : rows) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
        rwtest::CScriptWriter s(false);
        rwtest::PlayAndReadTheLetter(s);
        s.Steps(row.open);
        // The menu has come in over the map, which is still drawn under it.
        s.Line(40, "click BPacebook");
        s.Line(150, "absent BMenuFriends");
        s.Steps(row.close);
        s.Line(40, "click BPacebook");
        s.Line(0, "wait-control BMenuFriends");
        s.Quit();
        rwtest::SPlayOptions options;
        options.fixedDt = "0.05";
        options.maxFrames = 4000;
        EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    }
}

} // namespace
