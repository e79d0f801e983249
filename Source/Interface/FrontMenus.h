// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creates and loads the front-end menus into the game object's slots, a
// loading-screen step before each. False at the first menu that fails
// (its error is logged).
namespace qelgame { class CGameCore; }

bool LoadFrontMenus(qelgame::CGameCore* core);
