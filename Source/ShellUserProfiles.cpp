// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellUserProfiles.h"

#include <cstdint>

#include "Game.h"
#include "GameApp.h"
#include "UserList.h"

namespace {

// Copies the device's mode in force into the record, each field cast to uint32_t.
void TakeModeInForce(SUserRecord& user) {
    user.fullScreen = static_cast<uint32_t>(g_DevParams.FullScreen);
    user.width = static_cast<uint32_t>(g_DevParams.Width);
    user.height = static_cast<uint32_t>(g_DevParams.Height);
    user.wide = static_cast<uint32_t>(g_DevParams.Wide);
}

} // namespace

std::wstring CShellUserProfiles::CurrentUserName() const { return g_CurrentUser.name; }

void CShellUserProfiles::SetCurrentUserName(const std::wstring& name) { g_CurrentUser.name = name; }

bool CShellUserProfiles::HasProfile(const std::wstring& name) const {
    SUserRecord found;
    // False when there is no list. A Find result of zero or more counts as found, and the copied
    // record is discarded.
    return g_pUserList && g_pUserList->Find(name, found) >= 0;
}

bool CShellUserProfiles::SaveCurrentUser() { return g_pUserList && g_pUserList->SaveUser(g_CurrentUser); }

bool CShellUserProfiles::SaveNewUser() {
    TakeModeInForce(g_CurrentUser);
    // g_ModeIndex counts from zero, so for example index 2 is stored as 3.
    g_CurrentUser.modeNumber = static_cast<uint32_t>(g_ModeIndex + 1);   // counted from 1
    return SaveCurrentUser();
}

bool CShellUserProfiles::RemoveUser(const std::wstring& name) {
    // Without the list this must not write it again at shutdown: only the file goes.
    if (g_pUserList) return g_pUserList->RemoveUser(name);
    // A temporary list over the same user folder does the removal.
    CUserList users(UserFolder());
    return users.RemoveUser(name);
}

// An unset user folder falls back to the current directory.
std::wstring CShellUserProfiles::UserFolder() const { return g_UserFolder.empty() ? L"." : g_UserFolder; }

// Returns true whenever the list exists, because Find's result is not checked.
bool CShellUserProfiles::ReloadCurrentUserOptions(SUserOptions& out) {
    if (!g_pUserList) return false;
    SUserRecord& user = g_CurrentUser;
    TakeModeInForce(user);
    const std::wstring name = user.name;   // Find writes over the record it searches with
    g_pUserList->Find(name, user);
    // The mode number is counted from 1, as SaveNewUser stores it.
    out.modeNumber = user.modeNumber;
    out.volumes = {user.soundVolume, user.musicVolume, user.effectVolume};
    out.mode = {static_cast<int>(user.fullScreen), static_cast<int>(user.width), static_cast<int>(user.height),
                static_cast<int>(user.wide)};
    return true;
}
