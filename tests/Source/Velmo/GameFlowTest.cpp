// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow the screens ask: with no game a do-nothing flow answers, an
// installed one answers until it is taken back.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppConfig.h"
#include "FakeGameFlow.h"
#include "Game.h"
#include "GameFlow.h"
#include "Velmo.h"

namespace {

// A game gone after its start took the cheat configuration and the escape menu:
// its switch and states stay behind in the shell, and no flow may answer from them.
TEST(GameFlow, WithNoGameNothingIsLoadedTheCheatsAreOffAndRequestsGoNowhere) {
    ASSERT_TRUE(g_AppConfig.Load(
        (std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / "config_cheat.xml").wstring().c_str()));
    {
        CGame game;
        EXPECT_FALSE(game.Init(nullptr)) << "no engine core";
        game.RequestState(GS_ESC, GS_WORLD);
        game.ApplyStateChange();
    }
    g_AppConfig.SetDefaults();
    ASSERT_EQ(g_CheatOn, 1);
    ASSERT_EQ(g_GameState, GS_ESC);
    IGameFlow& flow = IGameFlow::Current();
    EXPECT_EQ(flow.State(), GS_LOADING) << "not the shell's state";
    EXPECT_FALSE(flow.CheatOn()) << "not the shell's switch";
    flow.RequestState(GS_OPTIONS, GS_CREDITS);
    flow.RequestState(GS_ASK_MODE);
    flow.RequestQuit();
    flow.LoadStep();
    EXPECT_EQ(g_NextState, GS_ESC);
    EXPECT_EQ(g_ReturnState, GS_WORLD);
    ResetGameGlobals();
    CVelmo::ResetGlobals(nullptr);   // the game named itself to the module
}

TEST(GameFlow, TheInstalledFlowAnswersUntilNullTakesItBack) {
    rwtest::CFakeGameFlow fake;
    ASSERT_TRUE(fake.ReadCheatConfig());
    fake.RequestState(GS_OPTIONS, GS_WORLD);
    fake.TakeRequest();
    IGameFlow::Install(&fake);
    EXPECT_EQ(&IGameFlow::Current(), &fake);
    EXPECT_EQ(IGameFlow::Current().State(), GS_OPTIONS);
    EXPECT_TRUE(IGameFlow::Current().CheatOn());
    IGameFlow::Install(nullptr);
    EXPECT_EQ(IGameFlow::Current().State(), GS_LOADING);
    EXPECT_FALSE(IGameFlow::Current().CheatOn());
}

// The screens' flow stands where the loaded game stands and moves only when a
// request is taken, as the game's state change takes it; its cheat switch is
// the install configuration's.
TEST(GameFlow, TheScreensFlowTakesRequestsAndTheCheatSwitchAsTheGameDoes) {
    rwtest::CFakeGameFlow flow;
    EXPECT_EQ(flow.State(), GS_WORLD);
    EXPECT_FALSE(flow.CheatOn());
    struct SFlowTakeRow { int asked; int inForce; };
    const SFlowTakeRow rows[] = {{GS_ESC, GS_ESC},           {GS_BACK_TO_ESC, GS_ESC}, {GS_ASK_MODE, GS_NEW_MODE},
                                 {GS_ASK_WIDE, GS_WIDE},     {GS_ASK_REVERT, GS_REVERT}, {GS_TRANSIT_95, GS_WORLD},
                                 {GS_TRANSIT_97, GS_WORLD},  {GS_OPTIONS, GS_OPTIONS}};
    for (const SFlowTakeRow& row : rows) {
        SCOPED_TRACE(row.asked);
        const int before = flow.State();
        flow.RequestState(row.asked);
        EXPECT_EQ(flow.State(), before) << "nothing moves before the change";
        flow.TakeRequest();
        EXPECT_EQ(flow.State(), row.inForce);
        flow.TakeRequest();
        EXPECT_EQ(flow.State(), row.inForce) << "a request is taken once";
    }
    ASSERT_TRUE(flow.ReadCheatConfig());
    EXPECT_TRUE(flow.CheatOn());
    ASSERT_TRUE(flow.ReadShippedConfig());
    EXPECT_FALSE(flow.CheatOn());
    EXPECT_FALSE(flow.ReadConfig(std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / "no_such_config.xml"));
}

} // namespace
