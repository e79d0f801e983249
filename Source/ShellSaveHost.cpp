// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellSaveHost.h"

#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"

std::wstring CShellSaveHost::UserFolder() const { return g_UserFolder; }

std::wstring CShellSaveHost::CurrentUserName() const { return g_CurrentUser.name; }

void CShellSaveHost::SetCurrentUserName(const std::wstring& name) { g_CurrentUser.name = name; }

void CShellSaveHost::ForgetSettingsPlayer() {
    // Without an ini path nothing is written. Otherwise PlayerName is set to an empty string
    // rather than removed.
    if (const std::wstring iniPath = GetIniPath(); !iniPath.empty()) IniWriteString(iniPath, L"Game", L"PlayerName", L"");
}

std::wstring CShellSaveHost::SettingsPlayerName(const std::wstring& fallback) const {
    const std::wstring iniPath = GetIniPath();
    // The fallback comes back when there is no ini path, and is otherwise passed on as
    // IniReadString's default.
    return iniPath.empty() ? fallback : IniReadString(iniPath, L"Game", L"PlayerName", fallback);
}
