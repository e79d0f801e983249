// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMenuSlot.h"

CFrontMenu* g_pHintMenu = nullptr;

// Null when the slot is empty or holds another kind of menu.
CHintMenu* HintMenu() {
    auto* slot = dynamic_cast<CHintMenuSlot*>(g_pHintMenu);
    return slot ? slot->Menu() : nullptr;
}
