// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The furniture store (building type 18): the store screen, drawn only while shown.
#include "StoreInterface.h"

class CFurnitureStoreInterface : public CStoreInterface {
public:
    CFurnitureStoreInterface(qelgame::CGameCore* core, CPlace* place);
    // The goods go before the store: the cart's cards point at them.
    ~CFurnitureStoreInterface() override;
    int Render() override;
};
