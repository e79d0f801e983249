// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoDayScreens.h"

#include "Blind.h"
#include "DailyOffers.h"
#include "MainFrame.h"
#include "Personage.h"
#include "Place.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

namespace {

// The first place whose door is at this way point.
CPlace* PlaceAtDoor(int wayPoint) {
    for (CPlace* place : g_Places)
        if (place && place->m_wayPointIndex == wayPoint) return place;
    return nullptr;
}

} // namespace

int CDayScreens::MapScreenState() const {
    if (!g_pMainFrame) return CPersonage::kMapAbsent;
    return g_pMainFrame->GetVisible() ? CPersonage::kMapVisible : CPersonage::kMapHidden;
}

void CDayScreens::ShowNews() { CVelmo::ShowPacebookNews(nullptr); }

void CDayScreens::RenewDailyOffers() { ::RenewDailyOffers(); }

int CDayScreens::FindBuildingById(int buildingType) const { return CVelmo::FindBuildingById(buildingType); }

// Opens the place through the screen curtain, which closes the map on the way.
IDayScreens::EEntry CDayScreens::EnterPlaceAt(int wayPoint) {
    CPlace* place = PlaceAtDoor(wayPoint);
    if (!place || !g_blind) return kNoEntry;
    if (g_blind->m_alpha != 0.0f) return kCurtainBusy;
    return place->EnterAtTheDoor() ? kEntering : kNoEntry;
}

void CDayScreens::SetPlayerVehicle(int vehicleId, const CColorObj* item) { CVelmo::SetPlayerVehicle(vehicleId, item); }

void CDayScreens::AnimateMapFigure(float dt) { UpdatePlayerVehicleAnim(dt, nullptr); }
