// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front-end menus as the main menu sees them: the options menu's slot
// (g_pOptionsMenu) and where the credits return (g_CreditsFromOptions).
#include "FrontEndMenus.h"

class CShellFrontEndMenus final : public IFrontEndMenus {
public:
    bool HasOptionsMenu() const override;
    void CreditsFromMainMenu() override;
};
