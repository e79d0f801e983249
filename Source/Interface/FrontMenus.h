// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creates and loads the front-end menus into the game object's slots, a
// loading-screen step before each. False at the first menu that fails
// (its error is logged).
namespace qelgame { class CGameCore; }
class CFrontMenu;

// The options menu's shipped layout.
inline constexpr const wchar_t* kOptionsMenuLayout = L"Data\\Interface\\OptionsMenu.xml";

bool LoadFrontMenus(qelgame::CGameCore* core);
// The options menu from the layout `file` into `slot`, as LoadFrontMenus makes it;
// false, with the slot as it was, when the layout does not load.
bool LoadOptionsMenu(qelgame::CGameCore* core, CFrontMenu*& slot, const wchar_t* file);
