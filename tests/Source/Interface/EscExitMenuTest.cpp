// SPDX-License-Identifier: GPL-3.0-or-later
// The escape and exit menus inside the game object's state machine: their
// commands, the Escape key, input refused while they move, the quit path.
#include <filesystem>

#include "EscMenu.h"
#include "ExitMenu.h"
#include "GameApp.h"
#include "MenusFixture.h"
#include "OptionsMenu.h"
#include "Blind.h"
#include "UserList.h"
#include "qelgame/StaticObject3D.h"

namespace menutest {

namespace {
// Opening lasts pi/5 s and closing pi/7 s: 32 and 23 frames of 0.02 s.
constexpr int kOpenFrames = 32;
constexpr int kCloseFrames = 23;
} // namespace

// Each test drives the game object frame by frame through the MenusTest helpers. Esc and Exit
// return the menus that the game holds in g_pEscMenu and g_pExitMenu.
class EscExit : public MenusTest {
protected:
    CEscMenu& Esc() { return Menu<CEscMenu>(g_pEscMenu); }
    CExitMenu& Exit() { return Menu<CExitMenu>(g_pExitMenu); }
    // One frame takes the requested GS_ESC, then kOpenFrames frames run the opening out. The menu
    // is therefore at rest, with transition state 0, before a test acts on it.
    void OpenEscMenu() {
        g_NextState = GS_ESC;
        Frames(1 + kOpenFrames);
        ASSERT_EQ(g_GameState, GS_ESC);
        ASSERT_EQ(Esc().GetTransitionState(), 0);
    }
};

TEST_F(EscExit, OpeningTakesItsEasedTimeAndRefusesEscapeMeanwhile) {
    g_NextState = GS_ESC;
    // Stopping one frame short of the opening's end keeps the menu in state 1 when Escape is first
    // tapped.
    Frames(kOpenFrames - 1);
    EXPECT_EQ(Esc().GetTransitionState(), 1);
    TapKey(kEscape);   // two more frames: still opening on the first
    EXPECT_EQ(g_NextState, GS_ESC);
    EXPECT_EQ(Esc().GetTransitionState(), 0);
    TapKey(kEscape);
    EXPECT_EQ(g_NextState, GS_WORLD);
}

TEST_F(EscExit, EscapeContinuesAndTheGameTakesTheWorldState) {
    OpenEscMenu();
    // From rest, Escape has switched the game to the world by the end of the tap, while the menu
    // itself starts closing with state -1.
    TapKey(kEscape);
    EXPECT_EQ(g_GameState, GS_WORLD);
    EXPECT_EQ(Esc().GetTransitionState(), -1);
}

TEST_F(EscExit, ClickingContinueRunsItsCommand) {
    OpenEscMenu();
    ClickControl(Esc(), L"BContinue");
    EXPECT_EQ(g_NextState, GS_WORLD);
}

TEST_F(EscExit, OptionsOpenFromTheEscMenuAndCancelComesBack) {
    OpenEscMenu();
    // EscBCOptions records GS_ESC as the state to return to, which is why cancelling the options
    // leads back to the escape menu.
    ASSERT_TRUE(RunCommand(L"EscBCOptions"));
    EXPECT_EQ(g_ReturnState, GS_ESC);
    Frame();
    EXPECT_EQ(g_GameState, GS_OPTIONS);
    auto& options = Menu<COptionsMenu>(g_pOptionsMenu);
    EXPECT_EQ(options.GetTransitionState(), 2);   // the drop-in style of the Esc menu
    Frames(kOpenFrames);
    // Cancel closes in the drop-in style, with state -2 mirroring the opening's 2.
    ASSERT_TRUE(RunCommand(L"OptionsBCCancel"));
    EXPECT_EQ(options.GetTransitionState(), -2);
    Frame();
    EXPECT_EQ(g_GameState, GS_ESC);
}

TEST_F(EscExit, LeavingToTheMainMenuClosesTheEscMenu) {
    OpenEscMenu();
    ASSERT_TRUE(RunCommand(L"EscBCExit"));
    EXPECT_EQ(g_NextState, GS_WORLD);
    EXPECT_EQ(g_ReturnState, GS_ESC);
    EXPECT_EQ(Esc().GetTransitionState(), -1);
}

TEST_F(EscExit, LeavingToTheMainMenuDrawsTheCurtainWhenThereIsOne) {
    OpenEscMenu();
    ASSERT_TRUE(RunCommand(L"EscBCExit"));   // no curtain: only the states change
    EXPECT_EQ(g_NextState, GS_WORLD);
    // The first close is allowed to finish before reopening, so the second exit starts from the
    // same resting menu.
    Frames(kCloseFrames + 1);
    OpenEscMenu();
    CBlind curtain(core.get());
    // The curtain is set only around the command and cleared right after, so the game keeps no
    // pointer to this stack object past the test.
    g_blind = &curtain;
    ASSERT_TRUE(RunCommand(L"EscBCExit"));
    g_blind = nullptr;
    EXPECT_EQ(curtain.m_active, 1);
    EXPECT_FLOAT_EQ(curtain.m_targetAlpha, 1.0f);
    EXPECT_FLOAT_EQ(curtain.m_speed, 7.0f);
    EXPECT_FLOAT_EQ(curtain.m_hold, 0.1f);
    EXPECT_EQ(curtain.m_slots[CBlind::kSlotPlace], nullptr);
    EXPECT_EQ(g_ReturnState, GS_ESC);
}

TEST_F(EscExit, PlaceAtRestStopsAnOpening) {
    g_NextState = GS_ESC;
    // Five frames in, the menu is partway through its opening.
    Frames(5);
    ASSERT_EQ(Esc().GetTransitionState(), 1);
    // GS_BACK_TO_ESC ends the transition at once and puts the menu on its resting place, 516 by
    // 380.
    g_NextState = GS_BACK_TO_ESC;
    Frame();
    EXPECT_EQ(g_GameState, GS_ESC);
    EXPECT_EQ(Esc().GetTransitionState(), 0);
    EXPECT_FLOAT_EQ(Esc().GetPosition2D().x, 516.0f);
    EXPECT_FLOAT_EQ(Esc().GetPosition2D().y, 380.0f);
}

TEST_F(EscExit, NoRestoresTheStateThatWasCurrentWhenTheDialogOpened) {
    // The check runs once from the world and once from the escape menu; the dialog must hand back
    // whichever state was current.
    for (int state : {GS_WORLD, GS_ESC}) {
        SCOPED_TRACE(state);
        g_NextState = state;
        Frames(1 + kOpenFrames);
        // A quit request opens the exit dialog on the next frame instead of quitting.
        g_QuitRequest = 1;
        Frame();
        ASSERT_EQ(g_ExitMenuOpen, 1);
        Frames(kOpenFrames);
        TapKey(kEscape);   // Escape answers No
        EXPECT_EQ(Exit().GetTransitionState(), -1);
        Frames(kCloseFrames - 3);
        EXPECT_EQ(g_ExitMenuOpen, 1);   // the dialog is still sliding away
        Frames(3);
        EXPECT_EQ(g_ExitMenuOpen, 0);
        EXPECT_EQ(g_GameState, state);
        // Update returning true means the game keeps running.
        EXPECT_TRUE(game->Update(0.02f));
    }
}

TEST_F(EscExit, ClickingNoClosesTheDialogAndKeepsTheGameRunning) {
    g_NextState = GS_WORLD;
    Frames(1 + kOpenFrames);
    g_QuitRequest = 1;
    Frame();
    Frames(kOpenFrames);
    ClickControl(Exit(), L"BNo");
    EXPECT_EQ(Exit().GetTransitionState(), -1);
    Frames(kCloseFrames);
    EXPECT_EQ(g_ExitMenuOpen, 0);
    EXPECT_EQ(g_GameState, GS_WORLD);
    EXPECT_TRUE(game->Update(0.02f));
}

TEST_F(EscExit, YesQuitsWhenTheDialogHasClosedAndSavesTheUser) {
    // A user list in the test directory gives the quit path somewhere to write Ann's record.
    g_pUserList = new CUserList(dir.wstring());
    g_CurrentUser.name = L"Ann";
    g_QuitRequest = 1;
    Frames(1 + kOpenFrames);
    ClickControl(Exit(), L"BYes");
    EXPECT_EQ(g_NextState, GS_QUIT);
    // Yes only requests the quit. The state change and the save both wait until the dialog has
    // finished closing.
    EXPECT_NE(g_GameState, GS_QUIT);
    EXPECT_FALSE(std::filesystem::exists(dir / "Users" / "Ann.dat"));
    Frames(kCloseFrames);
    EXPECT_EQ(g_GameState, GS_QUIT);
    EXPECT_EQ(g_ExitMenuOpen, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "Users" / "Ann.dat"));
    // Once the game is in GS_QUIT, Update returns false.
    EXPECT_FALSE(game->Update(0.02f));
}

TEST_F(EscExit, TheExitPanelLoadsAndFadesInWithTheDialog) {
    ASSERT_NE(Exit().GetPanel(), nullptr);
    g_QuitRequest = 1;
    Frames(1 + kOpenFrames);
    // After the full opening, the panel's alpha has reached 0.7.
    EXPECT_NEAR(Exit().GetPanel()->GetAlpha(), 0.7f, 1e-5f);
}

} // namespace menutest
