// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front-end menus for the screens' tests, installed while they live. There
// is an options menu once one is loaded from a layout as the game's load makes
// it; the test reads back what was asked.
#include "FrontEndMenus.h"
#include "InstalledFake.h"

class CFrontMenu;
namespace qelgame { class CGameCore; }

namespace rwtest {

class CFakeFrontEndMenus final : public TInstalledFake<IFrontEndMenus> {
public:
    ~CFakeFrontEndMenus() override;
    bool HasOptionsMenu() const override { return m_options != nullptr; }
    void CreditsFromMainMenu() override { ++creditsFromMainMenu; }

    // Where the options menu's layout comes from: the shipped file, or none (an install that lost it).
    enum class EOptionsLayout { Shipped, Missing };
    // The options menu as the game's load makes it from that layout; as in the game
    // none (false) when the layout does not load.
    bool LoadOptionsMenu(qelgame::CGameCore* core, EOptionsLayout layout = EOptionsLayout::Shipped);
    // Gone before the core it was made with.
    void DropOptionsMenu();

    int creditsFromMainMenu = 0;

private:
    CFrontMenu* m_options = nullptr;
};

} // namespace rwtest
