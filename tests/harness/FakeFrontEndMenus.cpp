// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeFrontEndMenus.h"

#include "FrontMenu.h"
#include "FrontMenus.h"

namespace rwtest {

// Deleting the menu here means a test never has to drop it by hand.
CFakeFrontEndMenus::~CFakeFrontEndMenus() { DropOptionsMenu(); }

bool CFakeFrontEndMenus::LoadOptionsMenu(qelgame::CGameCore* core, EOptionsLayout layout) {
    // Deleting any earlier menu first means repeated loads each keep exactly one menu.
    DropOptionsMenu();
    // The missing layout points at a file the load is expected not to find.
    const wchar_t* file = layout == EOptionsLayout::Shipped ? kOptionsMenuLayout : L"Data\\Interface\\Lost.xml";
    return ::LoadOptionsMenu(core, m_options, file);
}

void CFakeFrontEndMenus::DropOptionsMenu() {
    delete m_options;
    m_options = nullptr;
}

} // namespace rwtest
