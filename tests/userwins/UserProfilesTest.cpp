// SPDX-License-Identifier: GPL-3.0-or-later
// The players as the screens reach them: the shell's current user and list, or
// nobody and nothing written when no game has installed its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "Game.h"
#include "GameApp.h"
#include "GameHarness.h"
#include "ShellUserProfiles.h"
#include "UserList.h"

namespace {

namespace fs = std::filesystem;

TEST(UserProfiles, WithNoneInstalledNobodyPlaysAndNothingIsKept) {
    IUserProfiles::Install(nullptr);
    IUserProfiles& absent = IUserProfiles::Current();
    absent.SetCurrentUserName(L"Ann");
    EXPECT_TRUE(absent.CurrentUserName().empty());
    EXPECT_FALSE(absent.SaveCurrentUser());
    EXPECT_FALSE(absent.SaveNewUser());
    EXPECT_FALSE(absent.HasProfile(L"Ann"));
    EXPECT_FALSE(absent.RemoveUser(L"Ann"));
    EXPECT_EQ(absent.UserFolder(), L".");
}

TEST(UserProfiles, TheShellsAnswerFromItsListAndRemoveTheFileEvenWithoutOne) {
    const fs::path dir = rwtest::MakeTempFolder("rw_user_profiles");
    const std::wstring savedFolder = g_UserFolder;
    const SUserRecord savedUser = g_CurrentUser;
    const int savedMode = g_ModeIndex;
    g_UserFolder = dir.wstring();
    CShellUserProfiles shell;
    IUserProfiles::Install(&shell);
    IUserProfiles& profiles = IUserProfiles::Current();
    EXPECT_EQ(profiles.UserFolder(), dir.wstring());

    profiles.SetCurrentUserName(L"Ann");
    EXPECT_EQ(g_CurrentUser.name, L"Ann");
    g_ModeIndex = 2;
    {
        CUserList list;   // the per-user folder above
        g_pUserList = &list;
        EXPECT_TRUE(profiles.SaveNewUser());
        SUserRecord found;
        ASSERT_GE(list.Find(L"Ann", found), 0);
        EXPECT_EQ(found.modeNumber, 3u);   // counted from 1
        EXPECT_TRUE(profiles.HasProfile(L"aNN"));
        EXPECT_FALSE(profiles.HasProfile(L"Bob"));
        g_pUserList = nullptr;
    }
    ASSERT_TRUE(fs::exists(dir / "Users" / "Ann.dat"));
    // No list loaded: nothing is saved, but the file still goes.
    EXPECT_FALSE(profiles.SaveCurrentUser());
    EXPECT_TRUE(profiles.RemoveUser(L"ANN"));
    EXPECT_FALSE(fs::exists(dir / "Users" / "Ann.dat"));
    EXPECT_FALSE(profiles.RemoveUser(L"Ann"));

    IUserProfiles::Install(nullptr);
    g_ModeIndex = savedMode;
    g_CurrentUser = savedUser;
    g_UserFolder = savedFolder;
    fs::remove_all(dir);
}

} // namespace
