// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFrontEndMenus.h"

#include "Game.h"

bool CShellFrontEndMenus::HasOptionsMenu() const { return g_pOptionsMenu != nullptr; }

// Zero tells the credits they were not entered from the options menu.
void CShellFrontEndMenus::CreditsFromMainMenu() { g_CreditsFromOptions = 0; }
