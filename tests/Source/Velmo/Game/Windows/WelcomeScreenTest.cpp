// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its layout and scene, the buttons and what each one asks of
// the shell, the drifting scene, the music, and the hidden editor code.
#include "CityWayEditor.h"
#include "KeptSave.h"
#include "MaxAnim.h"
#include "MainMenuFixture.h"
#include "PersonageFields.h"
#include "WayGraph.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

namespace menu_test {

TEST_F(MenuTest, LoadsEveryChildSceneModelAndAnimationWithoutErrors) {
    for (const wchar_t* name : {L"Okno1", L"UserSubstrate", L"UserFurniture", L"UserFurniture2", L"YouHaveNewMess",
                                L"FurnitureForMessList", L"MessListTitle", L"MessLabel", L"Slider", L"BPlay",
                                L"BChangeUser", L"BOptions", L"BCredits", L"BAwards", L"BExit", L"BMapRedactor",
                                L"BEditor", L"EditName", L"City", L"Waves_01", L"Waves_02", L"LUserName",
                                L"BCloseWin", L"BFullScrWin", L"BMinimizeWin"})
        EXPECT_NE(Child(name), nullptr) << qelcore::WideToUtf8(name);
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < CWelcomeScreen::kCloudsPerGroup; ++i) EXPECT_NE(menu->GetCloud(g, i), nullptr);
    EXPECT_EQ(Child(L"Waves_01")->GetPosition3D().x, 500.0f);
    EXPECT_EQ(Child(L"Waves_02")->GetPosition3D().x, 500.0f);
    EXPECT_EQ(Child(L"BMapRedactor")->GetPosition3D().x, -600.0f) << "the editor button waits off screen";
    EXPECT_EQ(menu->IsClosed(), 0);
    EXPECT_TRUE(menu->HasMessList());
    // Every menu animation found its node and model: held at its last key, nothing moves on.
    menu->ReleaseMenuObjects();
    Frames(200);
    for (int i = 0; i < CWelcomeScreen::kMenuAnimCount; ++i) {
        CMaxAnim* anim = menu->GetMenuAnim(i);
        ASSERT_NE(anim, nullptr) << qelcore::WideToUtf8(CWelcomeScreen::MenuAnimName(i));
        EXPECT_EQ(anim->GetMode(), CMaxAnim::kStopped) << qelcore::WideToUtf8(CWelcomeScreen::MenuAnimName(i));
    }
    // The title has risen into place and stands face on; the loading backdrop has faded out.
    const qelgame::CStaticObject3D* title = menu->GetMenuAnim(0)->GetModel();
    EXPECT_EQ(title->GetPosition3D(), qelmath::Vec3(0.0f, 180.0f, 305.0f));
    EXPECT_EQ(title->GetAlpha(), 1.0f);
    EXPECT_NEAR(title->GetWorldMatrix().m[2][2], 1.0f, 1e-6f) << "the quad's up stays the screen's up";
    EXPECT_EQ(menu->GetMenuAnim(2)->GetModel()->GetAlpha(), 0.0f);
    for (const auto& text : NewEntries(qelcore::LogLevel::Error)) ADD_FAILURE() << qelcore::WideToUtf8(text);
}

// The menu with the options menu the game's load made, or failed to make.
class MainMenuButtons : public MenuTest {
protected:
    void TearDown() override {
        menus.DropOptionsMenu();
        MenuTest::TearDown();
    }
    void LoadOptionsMenu(bool layoutLoads) {
        using EOptionsLayout = rwtest::CFakeFrontEndMenus::EOptionsLayout;
        ASSERT_EQ(menus.LoadOptionsMenu(core.get(), layoutLoads ? EOptionsLayout::Shipped : EOptionsLayout::Missing),
                  layoutLoads);
    }
};

TEST_F(MainMenuButtons, EachButtonAsksTheShellForItsMenuAndDisablesTheMenu) {
    struct SCase {
        const wchar_t* button;
        bool optionsMenu;   // the options menu's layout loaded
        int state;          // the state asked for by the click (0: none)
        int ret;            // the state to return to (0: none)
        int disabled;       // the five menu buttons were disabled
        int credits;        // the credits were told to go back to the main menu
    } cases[] = {
        {L"BOptions", true, GS_OPTIONS, GS_WORLD, 1, 0},
        {L"BOptions", false, 0, 0, 0, 0},   // no options menu: the button does nothing
        {L"BCredits", true, GS_CREDITS, GS_WORLD, 1, 1},
        {L"BExit", true, GS_QUIT, 0, 0, 0},   // the menu's exit quits without the exit question
        {L"BAwards", true, 0, 0, 0, 0},       // nothing while the trophies window does not exist
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.button));
        menu->SetEnable(1);
        LoadOptionsMenu(c.optionsMenu);
        menus.creditsFromMainMenu = 0;
        flow.next = flow.back = 0;
        g_QuitRequest = 0;
        Click(c.button);
        EXPECT_EQ(flow.next, c.state);
        EXPECT_EQ(flow.back, c.ret);
        EXPECT_EQ(Child(L"BPlay")->GetEnable(), !c.disabled);
        EXPECT_EQ(menus.creditsFromMainMenu, c.credits);
        EXPECT_EQ(g_QuitRequest, 0) << "no exit question";
    }
}

TEST_F(MainMenuButtons, OptionsAndCreditsInOneFrameOpenOnlyTheOptions) {
    LoadOptionsMenu(true);
    Stack(L"BCredits", L"BOptions");
    flow.next = 0;
    Click(L"BOptions");
    EXPECT_EQ(flow.next, GS_OPTIONS);
    EXPECT_EQ(menus.creditsFromMainMenu, 0);
}

TEST_F(MenuTest, HiddenWidgetsStayDrawnAndComeBackWithSetEnable) {
    menu->HideMenuWidgets();
    for (const wchar_t* name : {L"BPlay", L"BExit", L"BAwards", L"BChangeUser", L"BOptions"}) {
        EXPECT_EQ(Child(name)->GetEnable(), 0) << qelcore::WideToUtf8(name);
        EXPECT_TRUE(Child(name)->GetVisible());
    }
    flow.next = GS_WORLD;
    Click(L"BExit");
    EXPECT_EQ(flow.next, GS_WORLD) << "a disabled button does not click";
    menu->SetEnable(1);
    Click(L"BExit");
    EXPECT_EQ(flow.next, GS_QUIT);
}

TEST_F(MenuTest, ACloudPastTheLeftEdgeComesBackOnTheRight) {
    qelgame::CStaticObject3D* slow = menu->GetCloud(0, 0);
    qelgame::CStaticObject3D* fast = menu->GetCloud(1, 0);
    slow->SetPosition3D(-650.1f, 40.0f, 100.0f);
    fast->SetPosition3D(-100.0f, 45.0f, 120.0f);
    Frame(0.5f);
    EXPECT_EQ(slow->GetPosition3D().x, 500.0f);
    EXPECT_EQ(slow->GetPosition3D().z, 100.0f) << "only x jumps";
    EXPECT_FLOAT_EQ(fast->GetPosition3D().x, -101.5f) << "the second group drifts three times as fast";
}

TEST_F(MenuTest, TheWavesAndTheNewsMarkKeepTime) {
    Frames(2, 0.05f);
    EXPECT_NEAR(Child(L"YouHaveNewMess")->GetAlpha(), 3.0f * std::sin(0.2f), 1e-4f);
    Frames(10, 0.5f);   // 10 x 0.125 of the wave cycle more: past 1 it starts over
    EXPECT_NEAR(menu->GetWavePhase(), 0.275f, 1e-4f);
}

TEST_F(MenuTest, HidePicksTheGameTrackByLevelAndShowTheMenuTrack) {
    // Kept saves of the scripted player at those levels, loaded as the menu's Play loads them.
    struct SMenuTrackRow {
        int level;   // -1: no character
        const char* save;
        const wchar_t* track;
    } cases[] = {{-1, nullptr, L"track_game02"},
                 {1, "playthrough/tutorial13.vlm", L"track_game01"},
                 {2, "playthrough/level02.vlm", L"track_game02"},
                 {7, "playthrough/level07.vlm", L"track_game01"}};
    auto* sound = core->GetSound();
    for (const SMenuTrackRow& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.save) {
            g_pPersonage = new CPersonage(nullptr, nullptr);
            ASSERT_EQ(g_pPersonage->LoadFromFile(rwtest::KeptSavePath(c.save).wstring(), 0), 1);
            ASSERT_EQ(g_pPersonage->Data().level, c.level);
        }
        menu->Show();
        sound->Update(1.0f);
        EXPECT_TRUE(sound->IsPlaying(L"track_menu"));
        menu->Hide();
        sound->Update(1.0f);
        EXPECT_TRUE(sound->IsPlaying(c.track));
        EXPECT_FALSE(sound->IsPlaying(L"track_menu"));
        EXPECT_EQ(menu->IsClosed(), 1);
        EXPECT_FALSE(menu->GetVisible());
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
}

TEST_F(MenuTest, TheEditorCodeIsTheLastEightArrows) {
    using namespace qelcore::dik;
    const std::vector<int> code = {LEFT, UP, RIGHT, DOWN, DOWN, RIGHT, UP, LEFT};
    std::vector<int> wrongBetween = code;
    wrongBetween.insert(wrongBetween.begin() + 4, UP);
    std::vector<int> typedAgain = wrongBetween;
    typedAgain.insert(typedAgain.end(), code.begin(), code.end());
    struct SCase {
        const char* what;
        std::vector<int> keys;
        bool revealed;
    } cases[] = {
        {"the code", code, true},
        {"a wrong key between", wrongBetween, false},
        {"typed again after the wrong one", typedAgain, true},
        {"seven of eight", std::vector<int>(code.begin() + 1, code.end()), false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        menu->LoadForm();   // a new form load hides the button again
        for (int key : c.keys) {
            core->GetInput()->OnKey(key, true);
            core->GetInput()->Update();
            menu->CheckEditorCode(0.0f, cursor.get());
            core->GetInput()->OnKey(key, false);
            core->GetInput()->Update();
            menu->CheckEditorCode(0.0f, cursor.get());
        }
        EXPECT_LE(menu->GetEditorKeys().size(), 8u);
        for (int i = 0; i < 100; ++i) menu->CheckEditorCode(0.02f, cursor.get());
        const float x = menu->GetEditorButton()->GetPosition3D().x;
        if (c.revealed) EXPECT_NEAR(x, -470.0f, 0.5f);
        else EXPECT_EQ(x, -600.0f);
    }
}

// Once revealed, the editor button opens the way editor: the curtain closes
// the menu and opens the editor through its way-editor slot.
TEST_F(MenuTest, TheRevealedEditorButtonOpensTheWayEditorThroughTheCurtain) {
    const std::unique_ptr<CCityWayEditor> made = CCityWayEditor::MakeForMap(core.get(), CWayGraph());
    CCityWayEditor& editor = *made;
    g_pCityWayEditor = &editor;
    g_blind = CreateBlind(core.get());
    using namespace qelcore::dik;
    for (int key : {LEFT, UP, RIGHT, DOWN, DOWN, RIGHT, UP, LEFT})
        for (bool down : {true, false}) {
            core->GetInput()->OnKey(key, down);
            Frame();
        }
    Frames(100);
    ASSERT_NEAR(menu->GetEditorButton()->GetPosition3D().x, -470.0f, 0.5f);
    Click(L"BMapRedactor");
    EXPECT_EQ(g_blind->m_active, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotWelcome], menu.get());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMenuMusic], &editor);
    g_pCityWayEditor = nullptr;
}

TEST_F(MenuTest, NothingHappensWhileTheMenuIsHidden) {
    menu->Hide();
    menu->GetCloud(0, 0)->SetPosition3D(-650.1f, 40.0f, 100.0f);
    EXPECT_EQ(menu->Update(0.5f, cursor.get()), 0);
    EXPECT_EQ(menu->GetCloud(0, 0)->GetPosition3D().x, -650.1f);
}

} // namespace menu_test

namespace menu_test {

// Over the menu the close button quits without the question; over play it
// opens the escape menu, which returns to play.
TEST_F(MenuTest, TheCloseButtonQuitsFromTheMenuAndOpensTheEscapeMenuOverPlay) {
    for (bool menuShown : {true, false}) {
        SCOPED_TRACE(menuShown);
        if (menuShown) menu->Show();
        else menu->Hide();
        g_QuitRequest = 0;
        flow.next = flow.back = GS_WORLD;
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(Child(L"BCloseWin")->GetRect(l, b, r, t));
        MoveTo((l + r) / 2, (b + t) / 2);
        auto frame = [&] {
            Frame();
            menu->UpdateWindowButtons(0.02f, cursor.get());
        };
        frame();
        core->GetInput()->OnMouseButton(0, true);
        frame();
        core->GetInput()->OnMouseButton(0, false);
        frame();
        EXPECT_EQ(g_QuitRequest, 0) << "no exit question";
        EXPECT_EQ(flow.next, menuShown ? GS_QUIT : GS_ESC);
        EXPECT_EQ(flow.back, GS_WORLD);
        EXPECT_TRUE(Child(L"BCloseWin")->GetVisible());
    }
}

} // namespace menu_test
