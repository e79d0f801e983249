// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One worn item and its three RGBA colours, as the character keeps it per look.
#include <cstddef>
#include <cstdint>

struct SItemColors {
    int32_t itemId = -1;      // -1: nothing worn in this slot
    int32_t value = 0;
    float colors[12] = {};    // three RGBA colours
};
static_assert(sizeof(SItemColors) == 56);
static_assert(offsetof(SItemColors, colors) == 8);

// The outfit the character image is drawn in.
enum EOutfitSlot { kOutfitAccessory, kOutfitTop, kOutfitBottom, kOutfitShoes, kOutfitSlotCount };

struct SImageOutfit {
    SItemColors slots[kOutfitSlotCount];
};
static_assert(sizeof(SImageOutfit) == 4 * sizeof(SItemColors));
