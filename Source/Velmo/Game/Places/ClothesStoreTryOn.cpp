// SPDX-License-Identifier: GPL-3.0-or-later
// The try-on's dressing rules.
#include "ClothesStoreTryOn.h"

void CClothesStoreTryOn::Clear()
{
    for (SItemColors& item : m_items) {
        item = SItemColors{};
        // Each item is reset to its defaults and then every colour is set to 1, which is white.
        for (float& c : item.colors) c = 1.0f;
    }
}

void CClothesStoreTryOn::Wear(const SItemColors* worn)
{
    // Only the item ids are copied; the try-on keeps its own colours.
    for (int s = 0; s < kSlots; ++s) m_items[s].itemId = worn[s].itemId;
}

bool CClothesStoreTryOn::CoverUnderTop()
{
    const int torso = m_items[kTorso].itemId;
    if (!LongTop(torso)) return false;
    m_items[kPants].itemId = -1;
    if (FullLengthTop(torso)) m_items[kShoes].itemId = -1;
    return true;
}

void CClothesStoreTryOn::TakeOff(int slot, const SItemColors* worn, bool pantsPicked, bool shoesPicked)
{
    m_items[slot].itemId = worn ? worn[slot].itemId : -1;
    if (slot != kTorso || !worn) return;
    // A covered row has id -1. It gets the worn piece back only if the player picked nothing for
    // it.
    if (m_items[kPants].itemId == -1 && !pantsPicked) m_items[kPants].itemId = worn[kPants].itemId;
    if (m_items[kShoes].itemId == -1 && !shoesPicked) m_items[kShoes].itemId = worn[kShoes].itemId;
}

int CClothesStoreTryOn::ShoeFormCode(int code, bool heels)
{
    // For example, code 3 in heels becomes 33, and 33 out of heels becomes 3. A code with no heel
    // form, such as 2, comes back unchanged.
    if (heels) return code == 1 || code == 3 || code == 5 || code == 6 ? code * 11 : code;
    return code == 11 || code == 33 || code == 55 || code == 66 ? code / 11 : code;
}
