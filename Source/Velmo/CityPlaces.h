// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city's places (g_Places): one per Building element of Buildings.xml,
// the door way point of a building type, their models on the map, and the one
// place that is open.
#include <string>

class CPlace;

class CCityPlaces {
public:
    // Appends one place per Building element; 0 when the file does not load (logged),
    // -1 when the load was cut short (CVelmo::Step).
    static int Load(const std::wstring& path);
    // Each place's location scene and screens are made when the curtain first opens it.
    static void DeferScreens();
    // The door way point of the first place of that building type; -1 when none.
    static int DoorOf(int buildingType);
    static void SetShownOnMap(int shown);
    // The first place that is open; null on the map.
    static CPlace* OpenPlace();
};
