// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's players as the screens see them: the current user and the
// loaded profile list of the shell (g_CurrentUser, g_pUserList, g_UserFolder).
#include "UserProfiles.h"

class CShellUserProfiles final : public IUserProfiles {
public:
    std::wstring CurrentUserName() const override;
    void SetCurrentUserName(const std::wstring& name) override;
    bool HasProfile(const std::wstring& name) const override;
    bool SaveCurrentUser() override;
    bool SaveNewUser() override;
    bool RemoveUser(const std::wstring& name) override;
    std::wstring UserFolder() const override;
    bool ReloadCurrentUserOptions(SUserOptions& out) override;
};
