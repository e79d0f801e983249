// SPDX-License-Identifier: GPL-3.0-or-later
// The places' play path under the real backend: the same rounds as the
// headless play test, from the same saves the game wrote, with a picture of
// each new screen (kept with RW_KEEP_PLAY_FOLDERS=1 to look at them): the
// hovered cafe with its hint, the cafe, the bank's withdrawal and its panel;
// after her first days, the refused purchase.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "../play/PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(PlacesPlayScreens, EachNewScreenIsDrawn) {
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    {
        rwtest::CPlayRun run;
        run.InstallCheatConfig();
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", "level07.vlm"));
        rwtest::PlayAndExpectShots(run, rwtest::PlacesScript(true, {}), options,
                                   {"01_map_cafe_hovered", "03_cafe", "05_bank_withdrawn", "06_bank_panel"});
    }
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallPlayerSave(run.Folder(), L"Ann", rwtest::FirstDaysSave()));
    rwtest::PlayAndExpectShots(
        run, rwtest::PlacesScript(true, {.dishes = 1, .refusedNext = true, .bank = false}),
        options, {"04_cafe_not_enough_money"});
}

} // namespace
