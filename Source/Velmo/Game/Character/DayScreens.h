// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the character's day and walk ask of the screens: the city map's
// state, the news, the daily offers, and the places at the map's doors. The
// screens install theirs when the city map is made; with none installed a
// do-nothing one answers (no map, no places, nothing shown).
#include "Installed.h"

class CAbsentDayScreens;
class CColorObj;

class IDayScreens : public TInstalled<IDayScreens, CAbsentDayScreens> {
public:
    // How a walk that stops at a door goes on.
    enum EEntry {
        kEntering = 0,     // the place opens (the curtain takes it in)
        kCurtainBusy = 1,  // the curtain runs something else: knock again later
        kNoEntry = 2,      // no place at this door, or one that cannot open
    };

    virtual ~IDayScreens() = default;

    // The city map screen, a CPersonage::EMapScreen.
    virtual int MapScreenState() const = 0;
    // Replaces the social network's news.
    virtual void ShowNews() = 0;
    // Offers used yesterday are offered again.
    virtual void RenewDailyOffers() = 0;
    // The way point at the door of the first place of this building type; -1 without one.
    virtual int FindBuildingById(int buildingType) const = 0;
    // Opens the place whose door is at this way point.
    virtual EEntry EnterPlaceAt(int wayPoint) = 0;
    // The character drives this vehicle now: its record keeps the item's colours and the city map
    // shows its figure in them; without an item only the vehicle id changes.
    virtual void SetPlayerVehicle(int vehicleId, const CColorObj* item) = 0;
    // One step of the walk: the character's figure on the map steps with it.
    virtual void AnimateMapFigure(float dt) = 0;
};

// No screens: no map, nothing to show or renew, no place at any door.
class CAbsentDayScreens final : public IDayScreens {
public:
    int MapScreenState() const override;
    void ShowNews() override {}
    void RenewDailyOffers() override {}
    int FindBuildingById(int) const override { return -1; }
    EEntry EnterPlaceAt(int) override { return kNoEntry; }
    // The record kept; there is no map to show it on.
    void SetPlayerVehicle(int vehicleId, const CColorObj* item) override;
    void AnimateMapFigure(float) override {}
};
