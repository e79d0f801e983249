// SPDX-License-Identifier: GPL-3.0-or-later
// The work round under the real backend: the same path as the headless play
// test, from the same save the game wrote, with a picture of each new screen (kept with RW_KEEP_PLAY_FOLDERS=1):
// the popup with the car dealer's picture, the expert message, the shift
// window during a shift, the trophy-awarded popup over the dimmed map, the
// trophies window in "all" and in "won".
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "../play/WorkScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(WorkPlayScreens, EachNewScreenIsDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kWorkRoundSave));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 5000;
    rwtest::PlayAndExpectShots(run, rwtest::WorkScript(true), options,
                               {"01_work_popup", "02_expert_message", "03_work_shift", "04_trophy_awarded",
                                "05_trophies_all", "06_trophies_have"});
}

} // namespace
