// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front-end menus for the screens' tests, installed while they live: the
// test says whether an options menu exists and reads back what was asked.
#include "FrontEndMenus.h"
#include "InstalledFake.h"

namespace rwtest {

class CFakeFrontEndMenus final : public TInstalledFake<IFrontEndMenus> {
public:
    bool HasOptionsMenu() const override { return optionsMenu; }
    void CreditsFromMainMenu() override { ++creditsFromMainMenu; }

    bool optionsMenu = false;
    int creditsFromMainMenu = 0;
};

} // namespace rwtest
