// SPDX-License-Identifier: GPL-3.0-or-later
// The current vehicle's figure on the city map, in its kept colours.
#include "Velmo.h"

#include <algorithm>
#include <iterator>

#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"

void CVelmo::RefreshPlayerVehicleOnMap() {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    float colors[12];
    const SVehicleColors& record = CPersonageFields(d).Vehicle(EVehicleKind::Car, d.vehicleId);
    std::copy(std::begin(record.colors), std::end(record.colors), colors);
    CMainFrame::ShowFigure(d.vehicleId, colors);
}
