// SPDX-License-Identifier: GPL-3.0-or-later
// An evening at home played under the real backend, with a picture of each new
// screen (kept with RW_KEEP_PLAY_FOLDERS=1 to look at them): a top bought in the
// clothes store, the wardrobe reached through BWear, a top she had on the figure, the home after dressing;
// then, in the same evening, the home before sleeping, the night over the map, the new day.
#include <gtest/gtest.h>

#include "../play/HomeEveningScript.h"
#include "KeptPlayer.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

// One start for both: dressed from the wardrobe, then asleep through the night.
TEST(HomeEveningScreens, TheWardrobeThenTheNightAreDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kEveningSave));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.02";
    options.maxFrames = 6000;
    rwtest::PlayAndExpectShots(run, rwtest::HomeEveningScript(rwtest::EEvening::Both, true), options,
                               {"01_wardrobe", "02_wardrobe_top", "03_home_dressed", "01_home_evening", "02_night",
                                "03_new_day"});
}

} // namespace
