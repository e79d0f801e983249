// SPDX-License-Identifier: GPL-3.0-or-later
// The character's current vehicle and its figure on the city map.
#include "Velmo.h"

#include <algorithm>
#include <iterator>

#include "ColorObj.h"
#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"

void CVelmo::SetPlayerVehicle(int itemId, const CColorObj* preview) {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    d.vehicleId = itemId;
    if (!preview) return;
    float colors[12];
    for (int c = 0; c < 3; ++c) {
        const SColorRGBA& rgba = preview->GetColor(c);
        const float values[4] = {rgba.r, rgba.g, rgba.b, rgba.a};
        for (int k = 0; k < 4; ++k) colors[c * 4 + k] = values[k];
    }
    SVehicleColors& record = CPersonageFields(d).Vehicle(EVehicleKind::Car, itemId);   // bad ids are logged
    record.owned = 1;
    std::copy(std::begin(colors), std::end(colors), record.colors);
    CMainFrame::ShowFigure(itemId, colors);
}

void CVelmo::RefreshPlayerVehicleOnMap() {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    float colors[12];
    const SVehicleColors& record = CPersonageFields(d).Vehicle(EVehicleKind::Car, d.vehicleId);
    std::copy(std::begin(record.colors), std::end(record.colors), colors);
    CMainFrame::ShowFigure(d.vehicleId, colors);
}
