// SPDX-License-Identifier: GPL-3.0-or-later
// The options menu: the controls it fills when opened, the resolution
// arrows and the full-screen lock, what apply asks of the game, the sliders
// heard at once and cancel.
#include "GameApp.h"
#include "MenusFixture.h"
#include "OptionsMenu.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

namespace menutest {

class Options : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        core->GetWindow()->UpdateSizeDesktop();   // the headless desktop: 1024 x 768
        // 1024 x 768 fills the desktop, so it exists only in full screen.
        g_DisplayModes = {{640, 480, {60}}, {800, 600, {60, 75}}, {1024, 768, {60, 85}}};
        g_DevParams.Width = 800;
        g_DevParams.Height = 600;
        g_DevParams.FullScreen = 0;
        g_ModeIndex = 1;
        ASSERT_TRUE(Menu<COptionsMenu>(g_pOptionsMenu).Load(L"Data\\Interface\\OptionsMenu.xml", 3) == 0);
    }
    COptionsMenu& M() { return Menu<COptionsMenu>(g_pOptionsMenu); }
    std::wstring Shown() { return M().m_set->GetText(); }
    void Open() {
        g_NextState = GS_OPTIONS;
        Frames(33);
        ASSERT_EQ(g_GameState, GS_OPTIONS);
        ASSERT_EQ(M().GetTransitionState(), 0);
    }
};

TEST_F(Options, OpeningShowsTheModeInForceAndTheVolumes) {
    g_MusicVolume = 0.25f;
    g_SoundVolume = 0.75f;
    Open();
    EXPECT_EQ(Shown(), L"800 x 600");
    EXPECT_FLOAT_EQ(M().m_music->GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(M().m_sound->GetValue(), 0.75f);
    EXPECT_EQ(M().m_full->GetCheck(), 0);
    EXPECT_EQ(M().m_full->GetEnable(), 1);
}

// With a window the menu shows what it runs at, not what was asked (800 x 600,
// windowed): a window of another size, or a full-screen window that fills the
// desktop; the row says what it is.
TEST_F(Options, OpeningShowsTheModeTheWindowRunsAtUnderItsLabel) {
    int full = 0;
    ASSERT_EQ(core->GetWindow()->Init(L"t", L"t", 101, 640, 480, full, nullptr, nullptr), 0);
    Open();
    EXPECT_EQ(Shown(), L"640 x 480");
    EXPECT_EQ(g_ChosenModeIndex, 0);
    EXPECT_EQ(M().m_full->GetCheck(), 0);
    M().Show(0);
    full = 1;
    ASSERT_EQ(core->GetWindow()->ReInit(800, 600, full, nullptr), 0);
    M().Show(0);
    EXPECT_EQ(Shown(), L"1024 x 768") << "a full-screen window fills the desktop";
    EXPECT_EQ(M().m_full->GetCheck(), 1);
    auto* label = dynamic_cast<qelgame::CGUILabel*>(M().GetChild(L"LResolution"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->GetText().empty());
    EXPECT_EQ(label->GetText(), core->GetTextManager()->GetText(L"k_menus", L"t_resolution"));
    core->GetWindow()->DestroyWnd();
}

TEST_F(Options, AModeIndexOutsideTheListSelectsTheFirstResolution) {
    for (int index : {-1, 3, 99}) {
        g_ModeIndex = index;
        M().Show(0);
        EXPECT_EQ(Shown(), L"640 x 480") << index;
        EXPECT_EQ(g_ChosenModeIndex, 0);
    }
}

TEST_F(Options, ArrowsStopAtTheEndsAndAFullScreenOnlyModeLocksTheBox) {
    Open();
    ASSERT_TRUE(RunCommand(L"OptionsBCRight"));
    EXPECT_EQ(Shown(), L"1024 x 768");
    EXPECT_EQ(M().m_full->GetEnable(), 0);
    EXPECT_EQ(M().m_full->GetCheck(), 1);
    ASSERT_TRUE(RunCommand(L"OptionsBCRight"));
    EXPECT_EQ(Shown(), L"1024 x 768");
    ASSERT_TRUE(RunCommand(L"OptionsBCLeft"));
    EXPECT_EQ(Shown(), L"800 x 600");
    EXPECT_EQ(M().m_full->GetEnable(), 1);
    EXPECT_EQ(M().m_full->GetCheck(), 0);   // the player's own choice comes back
    ASSERT_TRUE(RunCommand(L"OptionsBCLeft"));
    ASSERT_TRUE(RunCommand(L"OptionsBCLeft"));
    EXPECT_EQ(Shown(), L"640 x 480");
}

TEST_F(Options, ApplyAsksForWhatChanged) {
    struct SCase { const char* what; int right; int full; int wide; int expected; };
    const SCase cases[] = {
        {"nothing", 0, 0, 0, GS_WORLD},
        {"widescreen only", 0, 0, 1, GS_ASK_WIDE},
        {"full screen", 0, 1, 0, GS_ASK_MODE},
        {"resolution", 1, 1, 0, GS_ASK_MODE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_GameState = g_NextState = g_ReturnState = GS_WORLD;
        Open();
        if (c.right) { ASSERT_TRUE(RunCommand(L"OptionsBCRight")); }
        M().m_full->SetCheck(c.full);
        M().m_wide->SetCheck(c.wide);
        ASSERT_TRUE(RunCommand(L"OptionsBCApply"));
        EXPECT_EQ(g_NextState, c.expected);
        EXPECT_EQ(g_NewDevParams.Width, c.right ? 1024 : 800);
        EXPECT_EQ(g_NewDevParams.RefreshRate, c.right ? 85 : 75);   // the last rate listed
        EXPECT_EQ(g_NewDevParams.Wide, c.wide);
        EXPECT_EQ(M().GetTransitionState(), -1);
        Frames(30);
    }
}

TEST_F(Options, WithoutFullScreenTheWidescreenBoxIsOffAndApplyAsksNoWidescreen) {
    Open();
    M().m_full->SetCheck(0);
    M().m_wide->SetCheck(1);
    Frames(2);   // the fading follows the enable state a frame later
    EXPECT_EQ(M().m_wide->GetEnable(), 0);
    EXPECT_EQ(M().m_wide->GetCheck(), 0);
    EXPECT_FLOAT_EQ(M().m_wide->GetAlpha(), 0.5f);
    ASSERT_TRUE(RunCommand(L"OptionsBCApply"));
    EXPECT_EQ(g_NewDevParams.Wide, 0);
}

TEST_F(Options, SlidersAreHeardAtOnceAndCancelBringsThePreviousVolumesBack) {
    Open();
    M().m_music->SetValue(0.2f);
    M().m_effects->SetValue(0.9f);
    Frame();
    EXPECT_FLOAT_EQ(g_MusicVolume, 0.2f);
    EXPECT_FLOAT_EQ(core->GetSound()->GetVolume(1), 0.2f);
    EXPECT_FLOAT_EQ(g_EffectVolume, 0.9f);
    EXPECT_FLOAT_EQ(core->GetSound()->GetVolume(2), 0.9f);
    TapKey(kEscape);   // cancel
    EXPECT_EQ(g_GameState, GS_WORLD);
    EXPECT_FLOAT_EQ(g_MusicVolume, 0.5f);
    EXPECT_FLOAT_EQ(core->GetSound()->GetVolume(1), 0.5f);
    EXPECT_FLOAT_EQ(g_EffectVolume, 0.5f);
    // Closing wrote the volumes as they stood: the file keeps the moved ones until the next write.
    EXPECT_NE(IniText().find("MusikVolume=0.200000"), std::string::npos) << IniText();
}

TEST_F(Options, EscapeWhileTheMenuMovesDoesNothing) {
    g_NextState = GS_OPTIONS;
    Frames(3);
    ASSERT_NE(M().GetTransitionState(), 0);
    TapKey(kEscape);
    EXPECT_EQ(g_NextState, GS_OPTIONS);
    EXPECT_EQ(g_GameState, GS_OPTIONS);
}

TEST_F(Options, TheCreditsButtonClosesTheMenuAndTheGameOpensTheCredits) {
    Open();
    ASSERT_TRUE(RunCommand(L"OptionsBCCredits"));
    EXPECT_EQ(M().GetTransitionState(), -2);
    Frames(2);   // 8 is taken, then the request turns into the credits state
    EXPECT_EQ(g_OpenCreditsRequest, 0);
    EXPECT_EQ(g_GameState, GS_CREDITS);
    EXPECT_EQ(g_ReturnState, GS_WORLD);
}

} // namespace menutest
