// SPDX-License-Identifier: GPL-3.0-or-later
// A new user's first day under the real backend, on the path of the
// end-to-end test: each tutorial hint in the screen it speaks about, the
// first purchase, the night, the city hall job, the won level, the first
// shift and the second night. Kept with RW_KEEP_PLAY_FOLDERS=1.
#include <gtest/gtest.h>

#include "../e2e/FirstDayScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

// In two starts of the game (to the first morning, then the rest) so that
// each stays within a window test's time on a busy software renderer.
TEST(FirstDayScreens, EachTutorialHintShowsOverTheScreenItSpeaksAbout) {
    if (!rwtest::PlayShotsWanted()) GTEST_SKIP() << "set RW_PLAY_SHOTS=1 to take the pictures";
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options = rwtest::LongPathOptions();
    options.maxFrames = 12000;
    rwtest::PlayAndExpectShots(run, rwtest::FirstMorningScript(true), options,
                               {"01_first_hint", "02_home", "05_cafe", "05b_cafe_cards_hint", "05c_cafe_offer_hint",
                                "05d_cafe_money_hint", "09_morning_letter", "10_city_hall_hint"});
    rwtest::PlayAndExpectShots(run, rwtest::FirstJobScript(true), options,
                               {"10_tasks_reminder", "11_city_hall", "13_level_won", "16_friend_letter",
                                "17_workplace_icon", "19_work_popup", "20_shift_window", "22_hungry",
                                "24_second_morning"});
}

} // namespace
