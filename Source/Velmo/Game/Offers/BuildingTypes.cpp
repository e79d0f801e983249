// SPDX-License-Identifier: GPL-3.0-or-later
// The type keys of the 28 building types.
#include "BuildingTypes.h"

#include "qelcore/StringUtil.h"

namespace {

// Index + 1 is the place type.
constexpr const wchar_t* kBuildingKeys[kBuildingTypeCount] = {
    L"dom_1", L"dom_2", L"dom_3", L"meria", L"kafe", L"restoran", L"mag_odejda", L"mag_juvelir",
    L"ptu", L"universitet", L"stadion", L"kinostudia", L"disko", L"mag_melochi", L"mag_elektron",
    L"mag_eda", L"mag_zveri", L"mag_mebel", L"mag_tachki", L"ofis", L"akvapark", L"jahtklub",
    L"delfinari", L"cirk", L"galereya", L"bank", L"aeroklub", L"layner",
};

} // namespace

int GetBuildingType(const std::wstring& typeKey)
{
    // Letter case ignored, without a lowered copy: the map asks for every place each frame.
    for (int i = 0; i < kBuildingTypeCount; ++i)
        if (qelcore::EqualsNoCaseAscii(typeKey, kBuildingKeys[i])) return i + 1;
    return -1;
}

const wchar_t* GetBuildingTypeKey(int buildingType)
{
    if (buildingType < 1 || buildingType > kBuildingTypeCount) return L"";
    return kBuildingKeys[buildingType - 1];
}
