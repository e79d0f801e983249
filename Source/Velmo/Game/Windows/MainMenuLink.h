// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user and character windows ask of the main menu. Every call is
// safe without a main menu (before it is made, in tests).
#include <string>

namespace qelgame { class CGUILabel; }

// The menu's user-name label, or null.
qelgame::CGUILabel* MainMenuUserLabel();
// Shows the name on the menu's label (when there is one).
void SetMainMenuUserName(const std::wstring& name);
// The menu's buttons usable again after a window over it closed.
void EnableMainMenu();
// Saves the current character through the menu; 1 when written, 0 without a menu.
int SaveCharacterFromMenu();
// Loads the current user's character through the menu.
void LoadCharacterFromMenu();
// Empties the menu's message feed.
void ClearMainMenuFeed();
