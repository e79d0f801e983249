// SPDX-License-Identifier: GPL-3.0-or-later
#include "FurnitureStoreInterface.h"

CFurnitureStoreInterface::CFurnitureStoreInterface(qelgame::CGameCore* core, CPlace* place) : CStoreInterface(core, place) {}

CFurnitureStoreInterface::~CFurnitureStoreInterface() { CStoreInterface::ReleaseGoods(); }

int CFurnitureStoreInterface::Render()
{
    if (GetVisible()) CStoreInterface::Render();
    return 0;
}
