// SPDX-License-Identifier: GPL-3.0-or-later
// Definitions of the model's module-wide objects; all empty until CVelmo sets them.
#include "ModelRegistry.h"

CLevelTasks* g_pLevelTasks = nullptr;
CNightCalculations* g_pNightCalculations = nullptr;

CPersonage* g_pPersonage = nullptr;

std::vector<std::wstring> g_SaveNames;

int g_bAskNewUser = 0;
