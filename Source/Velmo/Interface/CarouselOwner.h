// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a carousel uses of the screen that owns it. The screen points these at
// its own parts; any of them may be null and the carousel tests each.
#include <cstdint>
#include <vector>

namespace qelgame {
class CGUIButton;
class CGUILabel;
} // namespace qelgame
class CBar;

// One entry of the store cart: what a click on a cart-list card removes.
struct SCartEntry {
    int32_t itemType = 0;
    int32_t itemId = -1;
    int32_t price = 0;
    float happiness = 0.0f;
    float relaxationBonus = 0.0f;
};

// The running total of the store cart.
extern int32_t g_CartTotal;

struct SCarouselOwner {
    int placeType = 0;                             // building type 1..28 of the owner's place; 0 none
    qelgame::CGUIButton* actionButton = nullptr;   // enabled, dimmed and captioned per offer
    qelgame::CGUILabel* nameLabel = nullptr;       // the current offer's name
    qelgame::CGUILabel* descriptionLabel = nullptr;
    CBar* bar = nullptr;                           // the current job's or course's progress
    std::vector<SCartEntry>* goods = nullptr;      // the store cart
    qelgame::CGUILabel* totalLabel = nullptr;      // the cart total
};
