// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaded objects of the home and kitchen furnishings by item id: purchases
// take their colours, the night stop and the screens draw them.
#include <map>

class CColorObj;

// Filled by the home and kitchen screens, not owned; a missing id yields none.
extern std::map<int, CColorObj*> g_StuffObjects;
extern std::map<int, CColorObj*> g_KitchenStuffObjects;
