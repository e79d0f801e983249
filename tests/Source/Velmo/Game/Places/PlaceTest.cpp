// SPDX-License-Identifier: GPL-3.0-or-later
// Place types by key, and the place's defaults and click-sound field.
#include <gtest/gtest.h>

#include <string>

#include "Place.h"
#include "qelgame/StaticObject3D.h"

namespace velmo_test {

// Each sample key must map to its type number and that number back to the same key; the loop then
// checks every type from 1 to kBuildingTypeCount against its own key.
TEST(PlaceTypes, EveryKeyMapsToItsNumberAndBack)
{
    const struct { const wchar_t* key; int type; } cases[] = {
        {L"dom_1", 1}, {L"dom_3", 3}, {L"meria", 4}, {L"mag_odejda", 7}, {L"ptu", 9},
        {L"stadion", 11}, {L"mag_mebel", 18}, {L"mag_tachki", 19}, {L"ofis", 20},
        {L"delfinari", 23}, {L"bank", 26}, {L"aeroklub", 27}, {L"layner", 28},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetBuildingType(c.key), c.type) << std::wstring(c.key);
        EXPECT_EQ(std::wstring(GetBuildingTypeKey(c.type)), c.key);
    }
    // All 28 keys are distinct and round-trip.
    for (int t = 1; t <= kBuildingTypeCount; ++t)
        EXPECT_EQ(GetBuildingType(GetBuildingTypeKey(t)), t);
}

TEST(PlaceTypes, LetterCaseIsIgnored)
{
    // Keys differing from the table only in letter case still give the table's type numbers.
    const struct { const wchar_t* key; int type; } cases[] = {
        {L"Dom_1", 1}, {L"DOM_1", 1}, {L"Bank", 26}, {L"LAYNER", 28}, {L"Mag_Odejda", 7}};
    for (const auto& c : cases) EXPECT_EQ(GetBuildingType(c.key), c.type) << std::wstring(c.key);
}

TEST(PlaceTypes, OtherKeysAreMinusOne)
{
    // An empty key, an unknown house number, a trailing space, a doubled underscore or one
    // non-ASCII look-alike letter each give -1, so matching is exact apart from case.
    for (const wchar_t* key : {L"", L"dom_4", L"dom_1 ", L"kafe2", L"dom__1", L"b\u0430nk"})
        EXPECT_EQ(GetBuildingType(key), -1) << std::wstring(key);
    // Type numbers 0, 29 and -1 have no key and give an empty string.
    EXPECT_STREQ(GetBuildingTypeKey(0), L"");
    EXPECT_STREQ(GetBuildingTypeKey(29), L"");
    EXPECT_STREQ(GetBuildingTypeKey(-1), L"");
}

TEST(PlaceFields, StartClosedWithoutWayPointOrType)
{
    // A place built with two null arguments starts closed and unavailable, with no waypoint (-1),
    // type 0, an empty click sound and x and z at 0.
    CPlace place(nullptr, nullptr);
    EXPECT_EQ(place.m_closed, 1);
    EXPECT_EQ(place.m_wayPointIndex, -1);
    EXPECT_EQ(place.m_buildingType, 0);
    EXPECT_EQ(place.m_available, 0);
    EXPECT_STREQ(place.GetClickSound(), L"");
    const qelmath::Vec3 p = place.GetPosition();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST(PlaceFields, ClickSoundIsCutTo511Units)
{
    CPlace place(nullptr, nullptr);
    // A 700-unit name comes back cut to kSoundNameSize - 1 units; the short name set next replaces
    // it whole.
    place.SetClickSound(std::wstring(700, L'a'));
    EXPECT_EQ(std::wstring(place.GetClickSound()).size(), CPlace::kSoundNameSize - 1);
    place.SetClickSound(L"Click_Bank");
    EXPECT_STREQ(place.GetClickSound(), L"Click_Bank");
}

} // namespace velmo_test
