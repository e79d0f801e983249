// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's screens as the game has them: the city map, the social
// network's news, the places' offers and their doors on the map.
#include "DayScreens.h"

class CDayScreens final : public IDayScreens {
public:
    int MapScreenState() const override;
    void ShowNews() override;
    void RenewDailyOffers() override;
    int FindBuildingById(int buildingType) const override;
    EEntry EnterPlaceAt(int wayPoint) override;
    void SetPlayerVehicle(int vehicleId, const CColorObj* item) override;
    void AnimateMapFigure(float dt) override;
};
