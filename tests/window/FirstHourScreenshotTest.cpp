// SPDX-License-Identifier: GPL-3.0-or-later
// A new player's first hour under the real backend, on the path of the first
// hour's play test, with a picture of each new screen: the body and head
// steps, the colours, the tutorial's hints, the wardrobe, the network, the
// options, the credits and the main menu after a second start. Kept with
// RW_KEEP_PLAY_FOLDERS=1 (scripts/screenshots).
#include <gtest/gtest.h>

#include <chrono>

#include "../play/FirstHourScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

// In three starts of the game (to the first morning, the rest of the hour,
// a start after it), each within its own time on a busy software renderer.
TEST(FirstHourScreens, EachScreenOfTheFirstHour) {
    if (!rwtest::PlayShotsWanted()) GTEST_SKIP() << "set RW_PLAY_SHOTS=1 to take the pictures";
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options = rwtest::LongPathOptions();
    options.maxFrames = 12000;
    options.timeout = std::chrono::seconds(300);
    rwtest::PlayAndExpectShots(run, rwtest::FirstHourMorningScript(true), options,
                               {"00a_body_step", "00b_head_step", "00c_colours", "01_first_hint", "03_network_hint",
                                "04_go_to_work", "08_home_again", "10_city_hall_hint"});
    rwtest::PlayAndExpectShots(run, rwtest::FirstHourDayTwoScript(true), options,
                               {"11_city_hall", "19_work_popup", "25_wardrobe", "26_network", "27_map_after_escape",
                                "28_options", "29_credits", "30_main_menu_after_credits"});
    rwtest::PlayAndExpectShots(run, rwtest::FirstHourRestartScript(true), options,
                               {"31_menu_after_restart", "33_map_after_restart"});
}

} // namespace
