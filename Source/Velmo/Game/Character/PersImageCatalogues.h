// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character's image parts per gender (0 female, 1 male), loaded once and
// shared by every screen that draws the character. The maps own their parts.
#include <array>
#include <map>
#include <utility>

#include "PersAccessories.h"

class CColorObj;

using PersImageItems = std::map<int, CColorObj*>;                       // ItemID -> part
using PersImageGroups = std::map<int, PersImageItems>;                  // GroupID or HeadType
using PersImageClothes = std::map<std::pair<int, int>, PersImageItems>; // (BodyType, GroupID)

extern std::array<PersImageGroups, 2> g_PersImageStuff;
extern CPersAccessories g_PersImageAccessories;   // by gender, head type and item
extern std::array<PersImageClothes, 2> g_PersImageClothes;

// Image-part groups and clothing groups.
enum EPersImageGroup {
    kImageBody = 5, kImageHead = 6, kImageHair = 7, kImageFace = 8, kImageExtra = 10,
    kClothesTop = 12, kClothesBottom = 13, kClothesShoes = 14
};

// First and last item id of each outfit slot's range.
constexpr int kOutfitRanges[4][2] = {{20001, 20019}, {21001, 21022}, {22001, 22010}, {23001, 23012}};

// Null when absent.
CColorObj* FindImagePart(const PersImageItems* items, int itemId);
