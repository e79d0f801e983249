// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saves of all users in the user folder's VelmoSaves: the start-up check,
// the list of valid ones (g_SaveNames) and the entry into the main menu.
#include <string>

class CSaveGames {
public:
    // 1 when the user's save is valid; a save proven bad is moved aside with the
    // user's profile, one that cannot be opened is kept and answers 0.
    static int Check(const std::wstring& name);
    // Fills g_SaveNames with the users whose saves are valid; 0 when none exists.
    static int FindValid();
    // Shows the current user in the main menu with the character of their save. Always 1.
    static int EnterMainMenu();
};
