// SPDX-License-Identifier: GPL-3.0-or-later
// The careers under the real backend, on the path of the headless play test:
// the career tab with its cards and envelopes, a hovered card with its
// branch's hint, the advisor's message, the career letter, each final screen
// with the end-of-chapter hint, the career tab after each branch and the end
// of the game with a firework; and the sport screen with a muscular man
// standing in it; and the career tab of a later kept save after its load.
// Kept with RW_KEEP_PLAY_FOLDERS=1.
#include <gtest/gtest.h>

#include "../play/CareersScript.h"
#include "KeptPlayer.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

TEST(CareersPlayScreens, TheCareerTabItsLettersTheFinalScreensAndTheEndAreDrawn) {
    if (!rwtest::PlayShotsWanted()) GTEST_SKIP() << "set RW_PLAY_SHOTS=1 to take the pictures";
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kLastChapterSave));
    rwtest::PlayAndExpectShots(run, rwtest::CareersScript(true), rwtest::LongPathOptions(),
                               {"01_career_tab", "02_branch_hint", "03_card_hovered", "04_advisor", "05_career_letter",
                                "06_final_movie", "07_career_tab_movie", "14_final_science", "15_end_of_game"});
}

TEST(CareersPlayScreens, AMuscularManStandsOnTheSportScreen) {
    if (!rwtest::PlayShotsWanted()) GTEST_SKIP() << "set RW_PLAY_SHOTS=1 to take the pictures";
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", rwtest::MuscularAnnBeforeTheCareers));
    rwtest::PlayAndExpectShots(run, rwtest::SportEndingScript(), rwtest::LongPathOptions(), {"16_final_sport"});
}

// The career tab of a kept save loaded by Play, opened by its button: every revealed row is drawn.
TEST(CareersPlayScreens, TheCareerTabOfALoadedSaveDrawsItsRows) {
    if (!rwtest::PlayShotsWanted()) GTEST_SKIP() << "set RW_PLAY_SHOTS=1 to take the pictures";
    for (const rwtest::SLoadedCareerSave& at : rwtest::LoadedCareerSaves()) {
        SCOPED_TRACE(at.save);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", at.save));
        rwtest::PlayAndExpectShots(run, rwtest::CareerTabAfterLoadScript(true, at, {}), rwtest::LongPathOptions(),
                                   {"21_career_tab_after_load"});
    }
}

// The career tab a title's shift opens from a save that kept the first chapter's places.
TEST(CareersPlayScreens, TheCareerTabATitlesShiftOpensDrawsItsRows) {
    if (!rwtest::PlayShotsWanted()) GTEST_SKIP() << "set RW_PLAY_SHOTS=1 to take the pictures";
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kBeforeSportTitleSave));
    rwtest::PlayAndExpectShots(run, rwtest::CareerTabAfterTitleScript(true, {}), rwtest::LongPathOptions(),
                               {"22_career_tab_after_title"});
}

} // namespace
