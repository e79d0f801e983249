// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end state machine of the game object, with recording menus:
// state changes, quit requests, the exit menu, device results, the speed keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrontMenu.h"
#include "Game.h"
#include "GameApp.h"
#include "GameHarness.h"
#include "GameIni.h"
#include "UserList.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelgame/GameCore.h"

namespace fs = std::filesystem;

namespace {

// A menu that appends "name:call" to a shared vector, so tests can check which menus the game
// called. closeOnUpdate clears g_ExitMenuOpen from inside Update, and reinitOk sets ReInit's
// result.
class CRecordingMenu : public CFrontMenu {
public:
    explicit CRecordingMenu(std::vector<std::string>* calls, std::string name) : m_calls(calls), m_name(name) {}
    bool Update(float dt, qelgame::CMouseCursor*) override {
        lastDt = dt;
        Log("update");
        if (closeOnUpdate) g_ExitMenuOpen = 0;
        return true;
    }
    bool Render() override { Log("render"); return true; }
    void Show(int arg) override { Log("show" + std::to_string(arg)); }
    bool ReInit() override { Log("reinit"); return reinitOk; }
    void PlaceAtRest() override { Log("rest"); }
    void SelectMode(int index) override { Log("mode" + std::to_string(index)); }
    float lastDt = -1;
    bool closeOnUpdate = false;
    bool reinitOk = true;
private:
    void Log(const std::string& what) { m_calls->push_back(m_name + ":" + what); }
    std::vector<std::string>* m_calls;
    std::string m_name;
};

// Five recording menus and a user list in a temporary folder are placed in the globals. TearDown
// resets the globals and removes the folder.
class GameStates : public ::testing::Test {
protected:
    void SetUp() override {
        g_UserFolder = dir.wstring();
        g_IniName = L"game.ini";
        g_pOptionsMenu = options = new CRecordingMenu(&calls, "options");
        g_pSaveOptionsMenu = saveOptions = new CRecordingMenu(&calls, "save");
        g_pEscMenu = esc = new CRecordingMenu(&calls, "esc");
        g_pCreditsMenu = credits = new CRecordingMenu(&calls, "credits");
        g_pExitMenu = exitMenu = new CRecordingMenu(&calls, "exit");
        g_pUserList = new CUserList(dir.wstring());
        // Naming the user Ann makes a save write Users/Ann.dat, which later tests look for.
        g_CurrentUser.name = L"Ann";
    }
    void TearDown() override {
        ResetGameGlobals();
        ResetAppGlobals();
        fs::remove_all(dir);
        // g_UserFolder pointed into the folder just removed, so the path cache is cleared for
        // later tests.
        qelcore::InvalidatePathCache();
    }
    // With next omitted, the next state equals the current one, so no change is pending. Recorded
    // calls are cleared, so Has sees only what follows.
    void At(int state, int next = -1) {
        g_GameState = state;
        g_NextState = next < 0 ? state : next;
        calls.clear();
    }
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    // Members are built in declaration order. The folder exists before the CGame, and the CGame's
    // construction installs it as the current IGameFlow.
    fs::path dir = rwtest::MakeTempFolder("rw_states");
    std::vector<std::string> calls;
    CGame game;
    CRecordingMenu *options, *saveOptions, *esc, *credits, *exitMenu;
};

TEST_F(GameStates, RequestedStatesAreCarriedOutAtTheChange) {
    struct Case { int from, next, state, request; const char* call; };
    // Each row gives from, next, the expected state, the expected g_DeviceRequest, and the menu
    // call expected, if any. For example, 2 -> 20 lands in 10 and places the escape menu at rest,
    // and 10 -> 2 shows options with 1 where 8 -> 2 shows it with 0.
    const Case cases[] = {
        {8, 2, 2, 0, "options:show0"},  {10, 2, 2, 0, "options:show1"}, {8, 4, 4, 0, "credits:show0"},
        {8, 10, 10, 0, "esc:show0"},    {11, 23, 23, 0, "save:show0"},  {2, 20, 10, 0, "esc:rest"},
        {2, 21, 12, 2, nullptr},        {2, 22, 11, 1, nullptr},        {23, 24, 25, 3, nullptr},
        {2, 95, 8, 0, nullptr},         {2, 97, 8, 0, nullptr},         {100, 16, 16, 0, nullptr},
        {8, 8, 8, 0, nullptr},
    };
    for (const Case& c : cases) {
        At(c.from, c.next);
        // The two widths differ so that the check below can tell whether g_NewDevParams was
        // overwritten. Only a next state of 24 copies 1280 in.
        g_DeviceRequest = 0;
        g_DevParams.Width = 1280;
        g_NewDevParams.Width = 640;
        game.ApplyStateChange();
        EXPECT_EQ(g_GameState, c.state) << c.from << " -> " << c.next;
        EXPECT_EQ(g_NextState, c.state) << c.from << " -> " << c.next;
        EXPECT_EQ(g_DeviceRequest, c.request) << c.from << " -> " << c.next;
        if (c.call) EXPECT_TRUE(Has(c.call)) << c.call;
        else EXPECT_TRUE(calls.empty()) << c.from << " -> " << c.next;
        // A revert asks for the mode in force.
        EXPECT_EQ(g_NewDevParams.Width, c.next == 24 ? 1280 : 640);
    }
}

// What the screens ask lands in the states the change carries out.
TEST_F(GameStates, TheGameIsTheScreensFlowAndKeepsTheirRequests) {
    ASSERT_EQ(&IGameFlow::Current(), &game);
    // ask makes one request through the flow. next and back are the expected g_NextState and
    // g_ReturnState, and a request without a return leaves GS_CREDITS in place.
    struct Case { const char* what; void (*ask)(IGameFlow&); int next, back; };
    const Case cases[] = {
        {"escape menu", [](IGameFlow& f) { f.RequestState(GS_ESC, GS_WORLD); }, GS_ESC, GS_WORLD},
        {"mode question", [](IGameFlow& f) { f.RequestState(GS_ASK_MODE); }, GS_ASK_MODE, GS_CREDITS},
        {"quit", [](IGameFlow& f) { f.RequestQuit(); }, GS_QUIT, GS_CREDITS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(GS_WORLD);
        g_ReturnState = GS_CREDITS;
        c.ask(IGameFlow::Current());
        EXPECT_EQ(g_NextState, c.next);
        EXPECT_EQ(g_ReturnState, c.back);
        EXPECT_EQ(g_GameState, GS_WORLD) << "the change waits for its turn";
    }
    // CheatOn and State read g_CheatOn and g_GameState directly, in both settings.
    for (int cheat : {0, 1}) {
        g_CheatOn = cheat;
        g_GameState = cheat ? GS_OPTIONS : GS_ESC;
        EXPECT_EQ(game.CheatOn(), cheat == 1);
        EXPECT_EQ(game.State(), g_GameState);
    }
}

TEST(GameFlowOwner, AGameTakesItsFlowBackWhenItGoes) {
    auto game = std::make_unique<CGame>();
    EXPECT_EQ(&IGameFlow::Current(), game.get());
    game.reset();
    g_GameState = GS_WORLD;
    // Once the game is gone, Current is a flow whose State reports GS_LOADING even though
    // g_GameState says GS_WORLD.
    EXPECT_EQ(IGameFlow::Current().State(), GS_LOADING) << "no game: the do-nothing flow";
    // This test has no fixture, so it resets the globals it touched itself.
    ResetGameGlobals();
}

// With the options menu gone, the change to 2 still happens, and Update and Render both carry on.
TEST_F(GameStates, MissingMenusAreSkipped) {
    delete g_pOptionsMenu;
    g_pOptionsMenu = nullptr;
    At(8, 2);
    game.ApplyStateChange();
    EXPECT_EQ(g_GameState, 2);
    game.Update(0.02f);
    EXPECT_TRUE(game.Render());
}

TEST_F(GameStates, ACloseOpensTheExitMenuExceptWhileAChangeIsUnderWay) {
    // The close opens the exit menu from the states in asks and is dropped in the states in drops.
    // Either way, g_QuitRequest is consumed.
    const int asks[] = {2, 4, 8, 10, 11, 12, 25, 100};
    const int drops[] = {9, 16, 20, 21, 22, 23, 24, 95, 96, 97, 99};
    for (int state : asks) {
        At(state);
        g_QuitRequest = 1;
        g_ExitMenuOpen = 0;
        game.Update(0.02f);
        EXPECT_EQ(g_ExitMenuOpen, 1) << state;
        EXPECT_TRUE(Has("exit:show0")) << state;
        EXPECT_EQ(g_QuitRequest, 0);
    }
    for (int state : drops) {
        At(state);
        g_QuitRequest = 1;
        g_ExitMenuOpen = 0;
        game.Update(0.02f);
        EXPECT_EQ(g_ExitMenuOpen, 0) << state;
        EXPECT_FALSE(Has("exit:show0")) << state;
        EXPECT_EQ(g_QuitRequest, 0);
    }
}

TEST_F(GameStates, WithoutAnExitMenuACloseQuits) {
    delete g_pExitMenu;
    g_pExitMenu = nullptr;
    At(8);
    g_QuitRequest = 1;
    // With no exit menu, the close goes straight to state 9. That state is in force after the
    // Render, and the next Update returns false.
    EXPECT_TRUE(game.Update(0.02f));
    game.Render();
    EXPECT_EQ(g_GameState, 9);
    EXPECT_FALSE(game.Update(0.02f));
}

TEST_F(GameStates, WhileTheExitMenuIsOpenOnlyItRunsAndAQuitSavesTheUser) {
    At(10);
    g_ExitMenuOpen = 1;
    game.Update(0.02f);
    // While the exit menu is open, only its update runs, and no other menu is called.
    EXPECT_EQ(calls, std::vector<std::string>{"exit:update"});
    calls.clear();
    game.Render();
    EXPECT_TRUE(Has("exit:render"));
    EXPECT_EQ(g_GameState, 10);   // no change while it is open

    // The menu closes itself during this Update. With 9 pending, the quit saves Ann.dat before
    // state 9 takes hold.
    exitMenu->closeOnUpdate = true;
    g_NextState = 9;
    EXPECT_FALSE(fs::exists(dir / "Users" / "Ann.dat"));
    EXPECT_TRUE(game.Update(0.02f));
    EXPECT_TRUE(fs::exists(dir / "Users" / "Ann.dat"));
    game.Render();
    EXPECT_EQ(g_GameState, 9);
    EXPECT_FALSE(game.Update(0.02f));
}

TEST_F(GameStates, TheWorldStateOpensCreditsOrOptionsWhenAsked) {
    At(8);
    g_OpenCreditsRequest = 1;
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 4);
    EXPECT_EQ(g_ReturnState, 8);
    EXPECT_EQ(g_OpenCreditsRequest, 0);
    At(8);
    g_OpenOptionsRequest = 1;
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 2);
    At(16);
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 8);
}

TEST_F(GameStates, ANewModeIsRevertedWhenItFailsAndQuestionedWhenItWorks) {
    g_DevParams.Width = 1024;
    g_NewDevParams.Width = 1600;
    // In state 11, result 1 asks for a revert (request 3) to the width in force. Result 0 moves on
    // to 23 and calls ReInit on the menus.
    At(11);
    g_DeviceResult = 1;
    game.Update(0.02f);
    EXPECT_EQ(g_DeviceRequest, 3);
    EXPECT_EQ(g_NewDevParams.Width, 1024);

    At(11);
    g_DeviceResult = 0;
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 23);
    EXPECT_TRUE(Has("options:reinit") && Has("exit:reinit"));

    // A revert that completes while waiting finishes like a widescreen switch.
    At(11);
    // With result 2 and a return of 97, the new mode is adopted: it is copied into g_DevParams,
    // the user and game.ini, and the profile is saved.
    g_ReturnState = 97;
    g_DeviceResult = 2;
    g_NewDevParams.Width = 800;
    g_NewDevParams.Height = 600;
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 8);
    EXPECT_EQ(g_DevParams.Width, 800);
    EXPECT_EQ(g_CurrentUser.width, 800u);
    EXPECT_EQ(g_CurrentUser.height, 600u);
    EXPECT_EQ(IniReadInt(GetIniPath(), L"Video", L"Width", 0), 800);
    EXPECT_TRUE(fs::exists(dir / "Users" / "Ann.dat"));
}

TEST_F(GameStates, ARevertFinishesWithTheModeInForceOrQuits) {
    g_DisplayModes.resize(3);
    g_DisplayModes[2].width = 1280;
    g_DisplayModes[2].height = 1024;
    g_DevParams.Width = 1280;
    g_DevParams.Height = 1024;
    // In state 25, result 0 quits through 9. Result 2 returns to g_ReturnState with the mode in
    // force found in g_DisplayModes.
    At(25);
    g_DeviceResult = 0;
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 9);

    At(25);
    g_ReturnState = 2;
    g_DeviceResult = 2;
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 2);
    // 1280x1024 is at index 2 of the display list, so the user's modeNumber is 3 and the options
    // menu is told mode2.
    EXPECT_EQ(g_ModeIndex, 2);
    EXPECT_EQ(g_CurrentUser.modeNumber, 3u);   // counted from 1
    EXPECT_TRUE(Has("options:mode2"));
    EXPECT_EQ(g_CurrentUser.height, 1024u);
}

TEST_F(GameStates, AMenuThatCannotReInitIsLoggedAndPassedOver) {
    // A ReInit that fails writes a log row, and the change to g_ReturnState still happens.
    options->reinitOk = false;   // a failed menu is logged and passed over
    At(25);
    g_ReturnState = 2;
    g_DeviceResult = 2;
    game.Update(0.02f);
    EXPECT_EQ(g_NextState, 2);
    EXPECT_TRUE(qelcore::LogHasText(L"OptionsMenu ReInit."));
}

TEST_F(GameStates, TheGameSpeedScalesTheMenusTime) {
    At(2);
    g_GameSpeed = 0.5f;
    game.Update(0.1f);
    // The menu's dt is the frame time times the speed: 0.1 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(options->lastDt, 0.05f);
}

TEST_F(GameStates, SpeedKeysNeedCheatsAndF1) {
    qelgame::CGameCore core(qelgame::EBackend::Headless);
    qelcore::CInputSystem* input = core.GetInput();
    // On the headless backend, Init must return 0 before the keys can be fed in.
    ASSERT_EQ(input->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
    input->Acquire();
    g_pShellInput = input;
    // Each press sets the key (with 0x3B first when f1 is true) and calls Update so input sees it,
    // then runs SpeedKeys. Releasing both keys and updating again makes the next call a fresh
    // press.
    auto press = [&](int dik, bool f1) {
        if (f1) input->OnKey(0x3B, true);
        input->OnKey(dik, true);
        input->Update();
        game.SpeedKeys();
        input->OnKey(dik, false);
        input->OnKey(0x3B, false);
        input->Update();
    };
    g_CheatOn = 0;
    // With cheats off, even a press with f1 leaves the speed at 1.
    press(201, true);
    EXPECT_FLOAT_EQ(g_GameSpeed, 1.0f);
    g_CheatOn = 1;
    press(201, false);
    EXPECT_FLOAT_EQ(g_GameSpeed, 1.0f);
    press(201, true);
    // One press of 201 with f1 raises the speed from 1.0 to 1.11.
    EXPECT_FLOAT_EQ(g_GameSpeed, 1.11f);
    for (int i = 0; i < 11; ++i) press(209, true);
    // Eleven presses of 209 from 1.11 bring the speed to 0, and it stays there.
    EXPECT_EQ(g_GameSpeed, 0.0f);   // never below 0
    press(199, true);
    EXPECT_EQ(g_GameSpeed, 1.0f);
    // The core and its input die at the end of this test, so the global must not keep pointing at
    // them.
    g_pShellInput = nullptr;
}

} // namespace
