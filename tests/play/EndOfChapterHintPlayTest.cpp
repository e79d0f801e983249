// SPDX-License-Identifier: GPL-3.0-or-later
// A final screen opened while a tutorial tip is up, on the real program with
// the cheat configuration: the screen stays until the tip is closed, then its
// end-of-chapter hint comes, and only that hint's close leads to the career tab.
#include <gtest/gtest.h>

#include "LevelDecisionScript.h"
#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

TEST(EndOfChapterHintPlay, ATipUpDelaysTheHintAndTheFinalScreenWaitsForIt) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnUnderTheWorkHint));
    rwtest::CScriptWriter s(false);
    rwtest::PlayToTheWorkHint(s);   // the tip up
    rwtest::Keyword(s, "movie");
    // Long past the curtain: the final screen is up under the tip.
    s.Line(100, "click BOk");
    s.Line(0, "wait-control BOk");   // the end-of-chapter hint
    s.Line(20, "click BOk");
    s.Line(0, "wait-control BMap");  // the career tab
    s.Line(20, "close");
    s.Line(40, "click BYes");
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 3000;
    EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
