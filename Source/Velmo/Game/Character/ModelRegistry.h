// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's own module-wide objects: the player character, the night, the
// level tasks and the current user's saves. CVelmo creates, sets and deletes
// them; the screen registry (VelmoRegistry.h) includes this header, and the
// model's files include it alone, so they need nothing from the screens.
#include <string>
#include <vector>

class CLevelTasks;
class CNightCalculations;
class CPersonage;

extern CLevelTasks* g_pLevelTasks;
extern CNightCalculations* g_pNightCalculations;

// The player character; made when a user is created or a save is loaded, not by Init.
extern CPersonage* g_pPersonage;

// The current user's save names.
extern std::vector<std::wstring> g_SaveNames;

// Set when the current user has no usable character; the world update asks for a new user.
extern int g_bAskNewUser;
