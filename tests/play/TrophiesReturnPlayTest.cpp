// SPDX-License-Identifier: GPL-3.0-or-later
// The trophies window's EXIT on the real program: it leads back to the screen
// the window was opened from, the main menu or the home.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

TEST(TrophiesReturnPlay, ExitLeadsBackToTheMenuOrTheHomeItWasOpenedFrom) {
    struct STrophiesReturnRow {
        const char* what;
        bool fromHome;
        const char* backControl;   // at rest once the window has been left
        const char* otherControl;  // of the screen it must not lead to
    };
    for (const STrophiesReturnRow& row : {STrophiesReturnRow{"from the main menu", false, "BPlay", "BSleep"},
                                          STrophiesReturnRow{"from the home", true, "BSleep", "BPlay"}}) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnWithAHome));
        rwtest::CScriptWriter s(false);
        if (row.fromHome) {
            rwtest::PlayPastTheLetter(s);
            s.EnterPlace(L"dom_1", "BAwards", false);
        } else {
            s.First("1 wait-log Game state 16 -> 8.");
            s.Line(0, "wait-control BAwards");
        }
        s.Line(5, "click BAwards");
        s.Line(0, "wait-control BBootyHaved");
        s.Line(10, "click BExit");
        s.Line(0, std::string("wait-control ") + row.backControl);
        s.Line(5, std::string("absent ") + row.otherControl);
        s.Quit();
        EXPECT_EQ(run.Run(s.Text(), rwtest::NetworkPlayOptions()), 0) << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    }
}

} // namespace
