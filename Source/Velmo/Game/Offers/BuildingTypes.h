// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 28 building types and their type keys: offers name their place by key,
// the city and its screens by number.
#include <string>

// Place types 1..28 by type key ("dom_1" .. "layner", letter case ignored); -1 for any other key.
int GetBuildingType(const std::wstring& typeKey);
// The type key of a place type; empty outside 1..28.
const wchar_t* GetBuildingTypeKey(int buildingType);
constexpr int kBuildingTypeCount = 28;
constexpr int kClothesStoreType = 7;   // "mag_odejda"
// 1..28: the types that index the character's per-type tables.
inline bool IsPlaceType(int type) { return type >= 1 && type <= kBuildingTypeCount; }
// 1..3: the homes (low house, hotel, house).
inline bool IsHomeType(int type) { return type >= 1 && type <= 3; }
