// The character's current vehicle.
#include "Velmo.h"

#include "ColorObj.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"

void CVelmo::SetPlayerVehicle(int itemId, const CColorObj* preview) {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    d.vehicleId = itemId;
    if (!preview) return;
    SVehicleColors& record = CPersonageFields(d).Vehicle(EVehicleKind::Car, itemId);   // bad ids are logged
    record.owned = 1;
    for (int c = 0; c < 3; ++c) {
        const SColorRGBA& rgba = preview->GetColor(c);
        const float values[4] = {rgba.r, rgba.g, rgba.b, rgba.a};
        for (int k = 0; k < 4; ++k) record.colors[c * 4 + k] = values[k];
    }
}
