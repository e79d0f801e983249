// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character's HUD on the city map (day time, Happiness, Fatigue and
// Satiety bars, the money counter) and the second set of need bars that the
// place screens share, from whose icons the floating numbers of spent time rise.
class CBar;

// The floating-number icons (the order of the soaring-digit icon set).
enum ESoaringIcon {
    kSoaringIconStar = 0,
    kSoaringIconCharm = 1,
    kSoaringIconSatiety = 2,
    kSoaringIconIntellect = 3,
    kSoaringIconPractice = 4,
    kSoaringIconHappiness = 5,
    kSoaringIconFatigue = 6,
    kSoaringIconTime = 7,
    kSoaringIconMoney = 8,
};

// Set by the place screens when they make their bars; any of them may be null.
struct SPlaceHudBars {
    CBar* dayTime = nullptr;
    CBar* happiness = nullptr;
    CBar* satiety = nullptr;
    CBar* fatigue = nullptr;
};
extern SPlaceHudBars g_PlaceHudBars;

// The layout of the character's HUD.
constexpr const wchar_t* kPersonageHudFile = L"Data\\Velmo\\XMLs\\Personage.xml";

// A floating number for a shift's pay: it falls from under the money counter's
// panel (top right), so that it crosses neither the counter nor the status bars
// while the shift's other numbers fall beside the bars.
void FloatMoney(int amount);
