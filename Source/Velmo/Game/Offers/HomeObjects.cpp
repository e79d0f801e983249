// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeObjects.h"

// Both maps start empty. Look ids up with find, because operator[] inserts a null entry for an id
// that is missing.
std::map<int, CColorObj*> g_StuffObjects;
std::map<int, CColorObj*> g_KitchenStuffObjects;
