// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each place type offers: the goods catalogue, the class its offers are
// made of, and the texts of the action button and the place's name.
#include <memory>
#include <vector>

class CItem;

struct SPlaceGoods {
    int placeType;
    const wchar_t* placeKey;    // in "k_places"
    const wchar_t* goodsFile;   // under Data\Velmo\XMLs\Stuff
    const wchar_t* buttonKey;   // in "k_place_bok_text"
    std::unique_ptr<CItem> (*makePrototype)();
};

// The row of a place type; null for a type that reads no goods.
const SPlaceGoods* FindPlaceGoods(int placeType);
const std::vector<SPlaceGoods>& PlaceGoodsTable();
