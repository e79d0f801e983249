// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the save code asks of the program that runs it: the per-user folder
// the saves live under and the current user's name, as the settings keep it.
// The shell installs its host when it makes the game; with none installed an
// empty host answers (no folder, no user, no settings).
#include "Installed.h"

#include <string>

class CAbsentSaveHost;

class ISaveHost : public TInstalled<ISaveHost, CAbsentSaveHost> {
public:
    virtual ~ISaveHost() = default;

    // The per-user folder; empty when none was chosen.
    virtual std::wstring UserFolder() const = 0;
    // The name of the user playing now.
    virtual std::wstring CurrentUserName() const = 0;
    virtual void SetCurrentUserName(const std::wstring& name) = 0;
    // The player name the settings file keeps; fallback when there is none.
    virtual std::wstring SettingsPlayerName(const std::wstring& fallback) const = 0;
    // The settings file names no player any more (that player's save was set aside).
    virtual void ForgetSettingsPlayer() {}
};

// No program: saves go under the working folder and nobody is playing.
class CAbsentSaveHost final : public ISaveHost {
public:
    std::wstring UserFolder() const override { return {}; }
    std::wstring CurrentUserName() const override { return {}; }
    void SetCurrentUserName(const std::wstring&) override {}
    std::wstring SettingsPlayerName(const std::wstring& fallback) const override { return fallback; }
};
