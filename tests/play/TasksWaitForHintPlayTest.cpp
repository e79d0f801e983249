// SPDX-License-Identifier: GPL-3.0-or-later
// The level's letter and a tutorial hint on the real program: while the hint
// is on the map the level tasks wait (no letter, the map's buttons stay
// usable); once the hint is read the letter comes.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace {

TEST(TasksWaitForHintPlay, TheLevelsLetterWaitsUntilTheTutorialHintIsRead) {
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnUnderTheWorkHint));
    rwtest::CScriptWriter s(false);
    rwtest::PlayToTheWorkHint(s);
    // Long past the curtain: a letter would have come and taken the map's buttons.
    s.Line(100, "click BMenu");
    s.Line(0, "wait-log Game state 8 -> 10.");
    s.Line(40, "click BContinue");
    s.Line(0, "wait-log Game state 10 -> 8.");
    s.Line(20, "click BOk");          // the hint read
    s.CloseLevelLetter();             // and now the letter
    s.Line(20, "close");
    s.Line(40, "click BYes");
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
    EXPECT_FALSE(run.HasRowContaining("control BMenu is disabled")) << run.Describe();
    EXPECT_TRUE(run.HasRow("Game state 8 -> 10.")) << run.Describe();
}

} // namespace
