// SPDX-License-Identifier: GPL-3.0-or-later
// The electronics store's colour step played under the real backend, with a
// picture of each new screen (kept with RW_KEEP_PLAY_FOLDERS=1 to look at them):
// the store, the loudspeakers' group, the colour window
// with the pair previewed in the room, the pair coloured by a preset, the
// store after buying.
#include <gtest/gtest.h>

#include "../play/ElectronicsScript.h"
#include "KeptPlayer.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(ElectronicsPlayScreens, TheColourStepIsDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kElectronicsSave));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 3000;
    rwtest::PlayAndExpectShots(run, rwtest::ElectronicsScript(true), options,
                               {"08_electronics", "09_electronics_loudspeakers",
                                "10_electronics_group", "11_electronics_colour", "12_electronics_coloured",
                                "13_electronics_bought"});
}

} // namespace
