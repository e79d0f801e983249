// SPDX-License-Identifier: GPL-3.0-or-later
// The social network under the real backend: the same path as the headless
// play test, with a picture of each tab (kept with RW_KEEP_PLAY_FOLDERS=1): the
// tasks tab with its crosses and the two bars, the friends fan after the mouse
// swept over it, the stats tab.
#include <gtest/gtest.h>

#include "../play/PacebookScript.h"
#include "KeptPlayer.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(PacebookPlayScreens, EachTabIsDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    rwtest::PlayAndExpectShots(run, rwtest::PacebookScript(true), options,
                               {"01_network_tasks", "02_network_friends", "03_network_stats"});
}

} // namespace
