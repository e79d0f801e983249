// SPDX-License-Identifier: GPL-3.0-or-later
// The front door under the real backend: the same path as the headless play
// test, with a picture of each new screen (kept with RW_KEEP_PLAY_FOLDERS=1
// to look at them).
#include <gtest/gtest.h>

#include "../play/FrontDoorScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(FrontDoorScreens, EachNewScreenIsDrawn) {
    rwtest::CPlayRun run;
    rwtest::PlayAndExpectShots(run, rwtest::FrontDoorScript(true), {},
                               {"01_menu_new_player", "02_new_player_typed", "03_gender", "04_body_chooser",
                                "05_colour_window", "06_city_map", "07_escape_menu", "08_menu_with_ann",
                                "09_change_player", "10_confirm_delete", "11_exit_question"});
    EXPECT_TRUE(run.Exists("VelmoSaves/Ann.vlm"));
}

} // namespace
