// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save code's host in the running program: the per-user folder, the
// current user record and the [Game] settings.
#include "SaveHost.h"

class CShellSaveHost : public ISaveHost {
public:
    std::wstring UserFolder() const override;
    std::wstring CurrentUserName() const override;
    void SetCurrentUserName(const std::wstring& name) override;
    std::wstring SettingsPlayerName(const std::wstring& fallback) const override;
    void ForgetSettingsPlayer() override;
};
