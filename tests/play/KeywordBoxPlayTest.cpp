// SPDX-License-Identifier: GPL-3.0-or-later
// The developer's keyword box over the main menu, on the real program with the
// cheat configuration and a save the scripted player kept: Enter, "money", Enter, then Ctrl+S keeps the money,
// whether or not the city map was opened before in the run.
#include <gtest/gtest.h>

#include <string>

#include "KeptPlayer.h"
#include "LevelDecisionScript.h"
#include "PacebookScript.h"
#include "Personage.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

struct SMenuKeywordCase {
    const char* name;
    bool mapOpenedFirst;
};

class KeywordBoxPlay : public testing::TestWithParam<SMenuKeywordCase> {};

TEST_P(KeywordBoxPlay, MoneyTypedOverTheMainMenuIsEarned) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    const auto kept = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(kept, nullptr);
    rwtest::CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    if (GetParam().mapOpenedFirst) {
        s.Line(40, "click BPlay");
        s.CloseLevelLetter();
        s.Line(40, "click BMenu");
        s.Line(40, "click BExit");
        s.Line(0, "wait-control BPlay");
    }
    rwtest::Keyword(s, "money");
    s.Line(40, "key down LCONTROL");
    s.Line(0, "key tap S");
    s.Line(1, "key up LCONTROL");
    s.Line(40, "close");
    s.Line(40, "click BYes");
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 3000;
    ASSERT_EQ(run.Run(s.Text(), options), 0) << run.Describe();
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    EXPECT_EQ(ann->Data().money, kept->Data().money + 1000000) << run.Describe();
}

INSTANTIATE_TEST_SUITE_P(MapOpenedOrNot, KeywordBoxPlay,
                         testing::Values(SMenuKeywordCase{"RightAfterTheStart", false},
                                         SMenuKeywordCase{"AfterTheMapWasShown", true}),
                         [](const testing::TestParamInfo<SMenuKeywordCase>& info) { return info.param.name; });

} // namespace
