// SPDX-License-Identifier: GPL-3.0-or-later
// The places' play path under the real backend: the same round as the
// headless play test, with a picture of each new screen (kept with
// RW_KEEP_PLAY_FOLDERS=1 to look at them): the hovered cafe with its hint, the
// first-visit hint, the cafe, the refused purchase, the bank's withdrawal and
// its panel.
#include <gtest/gtest.h>

#include "../play/PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(PlacesPlayScreens, EachNewScreenIsDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", [](SPersonageData& d) { rwtest::AnnBeforeThePlaces(d, 10); }));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    rwtest::PlayAndExpectShots(run, rwtest::PlacesScript(true), options,
                               {"01_map_cafe_hovered", "02_cafe_first_visit", "03_cafe", "04_cafe_not_enough_money",
                                "05_bank_withdrawn", "06_bank_panel"});
}

} // namespace
