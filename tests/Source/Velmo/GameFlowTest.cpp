// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow the screens ask: with no game a do-nothing flow answers, an
// installed one answers until it is taken back.
#include <gtest/gtest.h>

#include "FakeGameFlow.h"
#include "Game.h"
#include "GameFlow.h"

namespace {

TEST(GameFlow, WithNoGameNothingIsLoadedTheCheatsAreOffAndRequestsGoNowhere) {
    IGameFlow::Install(nullptr);
    g_GameState = GS_WORLD;
    g_CheatOn = 1;
    g_NextState = g_ReturnState = GS_TRANSIT_99;
    IGameFlow& flow = IGameFlow::Current();
    EXPECT_EQ(flow.State(), GS_LOADING) << "not the shell's state";
    EXPECT_FALSE(flow.CheatOn()) << "not the shell's switch";
    flow.RequestState(GS_ESC, GS_WORLD);
    flow.RequestState(GS_ASK_MODE);
    flow.RequestQuit();
    flow.LoadStep();
    EXPECT_EQ(g_NextState, GS_TRANSIT_99);
    EXPECT_EQ(g_ReturnState, GS_TRANSIT_99);
    ResetGameGlobals();
}

TEST(GameFlow, TheInstalledFlowAnswersUntilNullTakesItBack) {
    rwtest::CFakeGameFlow fake;
    fake.state = GS_OPTIONS;
    fake.cheat = true;
    IGameFlow::Install(&fake);
    EXPECT_EQ(&IGameFlow::Current(), &fake);
    EXPECT_EQ(IGameFlow::Current().State(), GS_OPTIONS);
    EXPECT_TRUE(IGameFlow::Current().CheatOn());
    IGameFlow::Install(nullptr);
    EXPECT_EQ(IGameFlow::Current().State(), GS_LOADING);
    EXPECT_FALSE(IGameFlow::Current().CheatOn());
}

} // namespace
