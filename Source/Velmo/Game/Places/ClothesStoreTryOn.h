// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the figure in the clothes store wears while the player tries clothes on:
// one piece per row with its colours, and the rules of dressing it. A long coat
// or dress covers the pants, the longest ones the shoes too; the first female
// shoes are heels, which change the body's form.
#include "ItemColors.h"

class CClothesStoreTryOn {
public:
    static constexpr int kSlots = 4;
    static constexpr int kTorso = 1, kPants = 2, kShoes = 3;
    // The first shoes of the female catalogue that are heels.
    static constexpr int kHeelCount = 6;

    CClothesStoreTryOn() { Clear(); }

    // Nothing in any row, every colour white.
    void Clear();
    // Each row takes the piece the character wears (the try-on keeps its own colours).
    void Wear(const SItemColors* worn);
    void Pick(int slot, int itemId) { m_items[slot].itemId = itemId; }
    // A long top picked covers the rows under it; true when it does.
    bool CoverUnderTop();
    // The row goes back to what the character wears (nothing without a character). Taking the
    // top off brings back the worn pants and shoes it covered, unless others were picked for them.
    void TakeOff(int slot, const SItemColors* worn, bool pantsPicked, bool shoesPicked);

    const SItemColors& operator[](int slot) const { return m_items[slot]; }

    static bool LongTop(int itemId) { return itemId >= 21011 && itemId <= 21022; }
    static bool FullLengthTop(int itemId) { return itemId == 21021 || itemId == 21022; }
    // The body's code in heels or out of them: codes 1, 3, 5, 6 have the heel forms 11, 33, 55, 66.
    static int ShoeFormCode(int code, bool heels);

private:
    SItemColors m_items[kSlots];
};
