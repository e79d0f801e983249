// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main menu asks of the game's front-end menus before it requests
// their state (IGameFlow): whether the options menu exists, and where the
// credits go back to. The game installs its menus' side when it is made; with
// none installed there is no options menu.
#include "Installed.h"

class CAbsentFrontEndMenus;

class IFrontEndMenus : public TInstalled<IFrontEndMenus, CAbsentFrontEndMenus> {
public:
    virtual ~IFrontEndMenus() = default;

    // The options menu loaded: the main menu's Options button can open it.
    virtual bool HasOptionsMenu() const = 0;
    // The credits about to open from the main menu: closing them goes back
    // there, not to the options menu.
    virtual void CreditsFromMainMenu() = 0;
};

class CAbsentFrontEndMenus final : public IFrontEndMenus {
public:
    bool HasOptionsMenu() const override { return false; }
    void CreditsFromMainMenu() override {}
};
