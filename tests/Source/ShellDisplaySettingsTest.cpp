// SPDX-License-Identifier: GPL-3.0-or-later
// The display settings the game gives the screens: the mode a coming change
// asks for, the mode chosen in the options menu or kept for it, and the
// volumes the settings file gets on the way out.
#include <utility>

#include "DisplaySettings.h"
#include "GameApp.h"
#include "GameIni.h"
#include "MenusFixture.h"
#include "OptionsMenu.h"
#include "qelgame/GUILabel.h"

namespace menutest {

using DisplaySettings = MenusTest;

TEST_F(DisplaySettings, TheGameGivesItsModeInForceWhileItLives) {
    g_DevParams.FullScreen = 1;
    g_DevParams.Wide = 1;
    const SDisplayMode mode = IDisplaySettings::Current().ModeInForce();
    EXPECT_EQ(mode.fullScreen, 1);
    EXPECT_EQ(mode.width, 1024);
    EXPECT_EQ(mode.height, 768);
    EXPECT_EQ(mode.wide, 1);
    g_pCursor = nullptr;   // lent by the fixture: not the game's to delete
    game.reset();
    EXPECT_EQ(IDisplaySettings::Current().ModeInForce().width, 0) << "no game: the mode is unknown";
}

TEST_F(DisplaySettings, ANextModeChangesOnlyTheFourFieldsOfTheModeInForce) {
    g_DevParams.RefreshRate = 75;
    g_DevParams.BackBufferFormat = 21;
    g_DevParams.Antialising = 2;
    g_NewDevParams = qelcore::SDevInitParams{};
    IDisplaySettings::Current().PrepareMode({1, 1280, 1024, 1});
    EXPECT_EQ(g_NewDevParams.FullScreen, 1);
    EXPECT_EQ(g_NewDevParams.Width, 1280);
    EXPECT_EQ(g_NewDevParams.Height, 1024);
    EXPECT_EQ(g_NewDevParams.Wide, 1);
    EXPECT_EQ(g_NewDevParams.RefreshRate, 75);
    EXPECT_EQ(g_NewDevParams.BackBufferFormat, 21);
    EXPECT_EQ(g_NewDevParams.Antialising, 2);
    EXPECT_EQ(g_DevParams.Width, 1024) << "the mode in force stays";
    EXPECT_EQ(g_DevParams.FullScreen, 0);
}

TEST_F(DisplaySettings, AChosenModeShowsInTheOptionsMenuOrWaitsForOne) {
    IDisplaySettings& display = IDisplaySettings::Current();
    COptionsMenu& options = Menu<COptionsMenu>(g_pOptionsMenu);
    display.ChooseMode(2);
    EXPECT_EQ(g_ModeIndex, 2);
    EXPECT_EQ(g_ChosenModeIndex, 2);
    EXPECT_EQ(options.m_set->GetText(), L"1280 x 1024");

    CFrontMenu* slot = std::exchange(g_pOptionsMenu, nullptr);
    display.ChooseMode(0);
    g_pOptionsMenu = slot;
    EXPECT_EQ(g_ModeIndex, 0);
    EXPECT_EQ(g_ChosenModeIndex, 0);
    EXPECT_EQ(options.m_set->GetText(), L"1280 x 1024") << "no menu was told";
}

TEST_F(DisplaySettings, KeptVolumesAreWhatTheSettingsFileGetsOnTheWayOut) {
    IDisplaySettings::Current().KeepVolumes({0.2f, 0.3f, 0.4f});
    g_pCursor = nullptr;   // lent by the fixture: not the game's to delete
    ASSERT_TRUE(game->SaveSettings());
    const std::wstring ini = GetIniPath();
    EXPECT_FLOAT_EQ(IniReadFloat(ini, L"Game", L"SoundVolume", -1.0f), 0.2f);
    EXPECT_FLOAT_EQ(IniReadFloat(ini, L"Game", L"MusikVolume", -1.0f), 0.3f);
    EXPECT_FLOAT_EQ(IniReadFloat(ini, L"Game", L"EffectVolume", -1.0f), 0.4f);
}

} // namespace menutest
