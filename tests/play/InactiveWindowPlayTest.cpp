// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop while the window has lost the focus or is minimized, on the
// real program: the game is neither updated nor drawn (its played time stands,
// no frame is presented) until the window is active again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameTimesMarks.h"
#include "GameHarness.h"
#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "Personage.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(InactiveWindowPlay, TheGameIsNeitherUpdatedNorDrawnWhileTheWindowIsInactive) {
    constexpr int kSpan = 50;   // pumps of the window between the marks
    struct SInactiveRow {
        const char* what;
        const char* leave;   // the desktop's event at the first mark; null: none
        const char* back;    // and at the second
        bool runs;           // the game is updated and drawn between the marks
    };
    const SInactiveRow rows[] = {
        {"the window keeps the focus", nullptr, nullptr, true},
        {"the focus lost, then gained", "focus lost", "focus gained", false},
        {"the window minimized, then restored", "minimize", "restore", false},
    };
    float keptPlayedTime = -1.0f;
    for (const SInactiveRow& row : rows) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
        const std::filesystem::path times = run.Folder() / "frame_times.txt";
        rwtest::CScopedEnv frameTimes("QEL_FRAME_TIMES", times.string());
        rwtest::CScriptWriter s(false);
        s.First("1 wait-log Game state 16 -> 8.");
        s.Line(40, "click BPlay");
        s.CloseLevelLetter();
        s.Line(10, "mark before");
        if (row.leave) s.Line(0, row.leave);
        s.Line(kSpan, "mark after");
        if (row.back) s.Line(0, row.back);
        s.Line(10, "wait-control BMenu");
        s.Quit();   // the quit saves her, with her played time
        rwtest::SPlayOptions options;
        options.fixedDt = "0.05";
        EXPECT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
        EXPECT_EQ(rwtest::FramesPresentedBetweenMarks(times, "before", "after"), row.runs ? kSpan : 0);
        const std::unique_ptr<CPersonage> saved = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
        ASSERT_NE(saved, nullptr);
        const float played = saved->Data().playedTime;
        if (row.runs) {
            keptPlayedTime = played;
        } else {
            ASSERT_GE(keptPlayedTime, 0.0f);
            EXPECT_NEAR(keptPlayedTime - played, kSpan * 0.05f, 0.051f) << "the played time stood while inactive";
        }
    }
}

} // namespace
