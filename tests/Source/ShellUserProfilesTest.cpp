// SPDX-License-Identifier: GPL-3.0-or-later
// The players as the screens reach them: the shell's current user and list, or
// nobody and nothing written when no game has installed its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "Game.h"
#include "GameApp.h"
#include "GameHarness.h"
#include "OptionsMenu.h"
#include "ShellUserProfiles.h"
#include "UserList.h"

namespace {

namespace fs = std::filesystem;

// The volumes as the options' sliders leave them, then the options' Apply.
void SetVolumesAndApply(float sound, float music, float effect) {
    g_SoundVolume = sound;
    g_MusicVolume = music;
    g_EffectVolume = effect;
    OptionsBCApply();
}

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
    SUserOptions options;
    options.modeNumber = 7;
    EXPECT_FALSE(absent.ReloadCurrentUserOptions(options));
    EXPECT_EQ(options.modeNumber, 7u) << "nothing read";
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

// A player's options come back from the list; a player not in it keeps its own
// and takes the display mode in force, which the list's entry replaces.
TEST(UserProfiles, TheCurrentPlayersOptionsAreReadAgainFromTheList) {
    const fs::path dir = rwtest::MakeTempFolder("rw_user_options");
    const SUserRecord savedUser = g_CurrentUser;
    const qelcore::SDevInitParams savedDev = g_DevParams;
    const float savedVolumes[] = {g_SoundVolume, g_MusicVolume, g_EffectVolume};
    const int savedNext = g_NextState;
    g_DevParams.FullScreen = 0;
    g_DevParams.Width = 800;
    g_DevParams.Height = 600;
    g_DevParams.Wide = 1;
    CShellUserProfiles shell;
    SUserOptions options;
    g_CurrentUser = SUserRecord();
    g_CurrentUser.name = L"Ann";
    EXPECT_FALSE(shell.ReloadCurrentUserOptions(options)) << "no list loaded";
    EXPECT_EQ(g_CurrentUser.width, 0u);
    {
        CUserList list(dir.wstring());
        SUserRecord ann;
        ann.name = L"Ann";
        ann.modeNumber = 3;
        ann.fullScreen = 1;
        ann.width = 1280;
        ann.height = 1024;
        ASSERT_TRUE(list.SaveUser(ann));
        g_pUserList = &list;
        // Ann's volumes reach her profile as the player sets them: the options' Apply.
        g_CurrentUser = ann;
        SetVolumesAndApply(0.1f, 0.2f, 0.3f);
        g_CurrentUser = SUserRecord();

        g_CurrentUser.name = L"aNN";
        ASSERT_TRUE(shell.ReloadCurrentUserOptions(options));
        EXPECT_EQ(options.modeNumber, 3u);
        EXPECT_FLOAT_EQ(options.volumes.sound, 0.1f);
        EXPECT_FLOAT_EQ(options.volumes.music, 0.2f);
        EXPECT_FLOAT_EQ(options.volumes.effect, 0.3f);
        EXPECT_EQ(options.mode.fullScreen, 1);
        EXPECT_EQ(options.mode.width, 1280);
        EXPECT_EQ(options.mode.height, 1024);
        EXPECT_EQ(options.mode.wide, 0);
        EXPECT_EQ(g_CurrentUser.width, 1280u) << "the current record is the list's";

        g_CurrentUser = SUserRecord();
        g_CurrentUser.name = L"Bob";
        g_CurrentUser.modeNumber = 2;
        g_pUserList = nullptr;   // applied while no list was loaded: Bob's own record keeps them
        SetVolumesAndApply(0.7f, 0.5f, 0.5f);
        g_pUserList = &list;
        ASSERT_TRUE(shell.ReloadCurrentUserOptions(options));
        EXPECT_EQ(options.modeNumber, 2u);
        EXPECT_FLOAT_EQ(options.volumes.sound, 0.7f);
        EXPECT_EQ(options.mode.fullScreen, 0);
        EXPECT_EQ(options.mode.width, 800);
        EXPECT_EQ(options.mode.height, 600);
        EXPECT_EQ(options.mode.wide, 1);
        EXPECT_EQ(g_CurrentUser.height, 600u);
        g_pUserList = nullptr;
    }
    g_CurrentUser = savedUser;
    g_DevParams = savedDev;
    g_SoundVolume = savedVolumes[0];
    g_MusicVolume = savedVolumes[1];
    g_EffectVolume = savedVolumes[2];
    g_NextState = savedNext;
    fs::remove_all(dir);
}

} // namespace
