// SPDX-License-Identifier: GPL-3.0-or-later
// The loading screen's steps and the window's messages, on the real program:
// a step of the load pumps the messages (and draws only now and then), while
// the loading screen drawn by the game's own frame after the load, the logo
// still playing, only draws; there the loop's pump is the frame's only one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FrameTimesMarks.h"
#include "GameHarness.h"
#include "PlayRun.h"

namespace {

TEST(LoadingScreenPlay, OnlyTheLoadsStepsPumpTheWindowsMessages) {
    constexpr int kSpan = 20;   // pumps of the window between the marks
    struct SLoadingPumpRow {
        const char* what;
        std::string marks;     // the script's lines that set the marks
        bool everyPumpDrawn;   // a frame presented for each pump between the marks
    };
    const std::string span = std::to_string(kSpan);
    const SLoadingPumpRow rows[] = {
        {"steps of the load", "5 mark before\n" + std::to_string(5 + kSpan) + " mark after\n", false},
        {"after the load, the logo still playing",
         "1 wait-log Start game [OK].\n+1 mark before\n+" + span + " mark after\n+0 wait-log Game state 100 -> 16.\n",
         true},
    };
    for (const SLoadingPumpRow& row : rows) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        const std::filesystem::path times = run.Folder() / "frame_times.txt";
        rwtest::CScopedEnv frameTimes("QEL_FRAME_TIMES", times.string());
        rwtest::SPlayOptions options;
        options.fixedDt = "0.002";   // short frames: the logo outlasts the load by many of them
        options.maxFrames = 20000;
        EXPECT_EQ(run.Run(row.marks, options), 0) << run.Describe();
        const int frames = rwtest::FramesPresentedBetweenMarks(times, "before", "after");
        ASSERT_GE(frames, 0);
        EXPECT_EQ(frames == kSpan, row.everyPumpDrawn) << frames << " frames presented";
    }
}

} // namespace
