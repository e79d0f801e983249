// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens ask of the game about its players: who plays now, the
// profile list of this installation and the per-user folder. The game
// installs its profiles when it is made; with none installed nobody plays
// and nothing is found, saved or removed.
#include "Installed.h"

#include <cstdint>
#include <string>

#include "DisplaySettings.h"

// A player's options as the profile keeps them.
struct SUserOptions {
    uint32_t modeNumber = 0;   // the display-mode list's entry counted from 1; 0: none chosen
    SVolumes volumes;
    SDisplayMode mode;         // width or height 0: none kept
};

class CAbsentUserProfiles;

class IUserProfiles : public TInstalled<IUserProfiles, CAbsentUserProfiles> {
public:
    virtual ~IUserProfiles() = default;

    // The name of the player playing now (empty: none chosen).
    virtual std::wstring CurrentUserName() const = 0;
    virtual void SetCurrentUserName(const std::wstring& name) = 0;
    // A profile of that name is in the list (letter case of A..Z ignored).
    virtual bool HasProfile(const std::wstring& name) const = 0;
    // The current player's profile into the list and its file.
    virtual bool SaveCurrentUser() = 0;
    // The same, taking the display mode in force first (a new player).
    virtual bool SaveNewUser() = 0;
    // The profile leaves the list and its file goes (the file only with no
    // list loaded); true when the file was deleted.
    virtual bool RemoveUser(const std::wstring& name) = 0;
    // The per-user folder ("." when none is set).
    virtual std::wstring UserFolder() const = 0;
    // The current player's record read again from the list, its display mode
    // first set to the one in force (a profile not found keeps that and its
    // own options); false with no list loaded, when nothing is read.
    virtual bool ReloadCurrentUserOptions(SUserOptions& out) = 0;
};

// No game: nobody plays, no list, nothing written.
class CAbsentUserProfiles final : public IUserProfiles {
public:
    std::wstring CurrentUserName() const override { return {}; }
    void SetCurrentUserName(const std::wstring&) override {}
    bool HasProfile(const std::wstring&) const override { return false; }
    bool SaveCurrentUser() override { return false; }
    bool SaveNewUser() override { return false; }
    bool RemoveUser(const std::wstring&) override { return false; }
    std::wstring UserFolder() const override { return L"."; }
    bool ReloadCurrentUserOptions(SUserOptions&) override { return false; }
};
