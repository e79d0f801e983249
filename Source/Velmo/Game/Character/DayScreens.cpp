// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayScreens.h"

#include "Personage.h"
#include "Vehicle.h"

// With no screens installed, the map always reports the absent state.
int CAbsentDayScreens::MapScreenState() const { return CPersonage::kMapAbsent; }

// The vehicle still becomes current through CVehicle.
void CAbsentDayScreens::SetPlayerVehicle(int vehicleId, const CColorObj* item) { CVehicle::MakeCurrent(vehicleId, item); }
