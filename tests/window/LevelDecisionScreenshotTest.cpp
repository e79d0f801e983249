// SPDX-License-Identifier: GPL-3.0-or-later
// The level decision's new screens drawn by the real backend: the friend's
// letter, the won screen with a firework, the next friend's letter and the
// lost screen.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "../play/LevelDecisionScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(LevelDecisionScreens, TheLettersAndTheWonScreenAreDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kOneMealFromWinningSave));
    rwtest::PlayAndExpectShots(run, rwtest::WonLevelScript(true), rwtest::LongPathOptions(),
                               {"01_friend_letter", "02_won_screen", "03_next_letter"});
}

TEST(LevelDecisionScreens, TheLostScreenIsDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kLastDayOfALostLevelSave));
    rwtest::PlayAndExpectShots(run, rwtest::LostLevelScript(true), rwtest::LongPathOptions(), {"04_lost_screen"});
}

} // namespace
