// SPDX-License-Identifier: GPL-3.0-or-later
#include "FurnitureStoreInterface.h"

CFurnitureStoreInterface::CFurnitureStoreInterface(qelgame::CGameCore* core, CPlace* place) : CStoreInterface(core, place) {}

CFurnitureStoreInterface::~CFurnitureStoreInterface() { CStoreInterface::ReleaseGoods(); }

int CFurnitureStoreInterface::Render()
{
    if (GetVisible()) {
        CStoreInterface::Render();
        return 0;
    }
    // A worker's visit asks by the work windows while the store stays closed: they are drawn all the same.
    Work().Render();
    return 0;
}
