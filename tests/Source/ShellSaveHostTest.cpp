// SPDX-License-Identifier: GPL-3.0-or-later
// The game gives the save code the shell's user folder, current user and
// settings while it lives, and takes them back when it goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Game.h"
#include "GameApp.h"
#include "GameHarness.h"
#include "GameIni.h"
#include "SaveHost.h"
#include "qelcore/Path.h"

namespace {

class GameSaveHost : public ::testing::Test {
protected:
    void SetUp() override {
        g_UserFolder = dir.wstring();
        g_IniName = L"game.ini";
    }
    void TearDown() override {
        ResetGameGlobals();
        ResetAppGlobals();
        std::filesystem::remove_all(dir);
        qelcore::InvalidatePathCache();
    }
    std::filesystem::path dir = rwtest::MakeTempFolder("rw_savehost");
};

} // namespace

TEST_F(GameSaveHost, TheSaveCodeSeesTheShellsUserWhileTheGameLives) {
    auto game = std::make_unique<CGame>();
    ISaveHost& host = ISaveHost::Current();
    EXPECT_EQ(host.UserFolder(), dir.wstring());

    g_CurrentUser.name = L"Ann";
    EXPECT_EQ(host.CurrentUserName(), L"Ann");
    host.SetCurrentUserName(L"Bea");
    EXPECT_EQ(g_CurrentUser.name, L"Bea");

    EXPECT_EQ(host.SettingsPlayerName(L"none"), L"none");
    ASSERT_TRUE(IniWriteString(GetIniPath(), L"Game", L"PlayerName", L"Cy"));
    EXPECT_EQ(host.SettingsPlayerName(L"none"), L"Cy");

    game.reset();
    // The shell's folder is still set, but without a game the save code is told none.
    EXPECT_EQ(ISaveHost::Current().UserFolder(), L"");
    ISaveHost::Current().SetCurrentUserName(L"Dee");
    EXPECT_EQ(g_CurrentUser.name, L"Bea");
}
