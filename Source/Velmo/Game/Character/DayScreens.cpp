// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayScreens.h"

#include "Personage.h"

namespace {

// No screens: no map, nothing to show or renew, no place at any door.
class CAbsentDayScreens final : public IDayScreens {
public:
    int MapScreenState() const override { return CPersonage::kMapAbsent; }
    void ShowNews() override {}
    void RenewDailyOffers() override {}
    std::optional<int> DoorOfBuilding(int) const override { return std::nullopt; }
    EEntry EnterPlaceAt(int) override { return kNoEntry; }
    void ShowVehicle(int, const float (&)[12]) override {}
};

CAbsentDayScreens g_absentDayScreens;
IDayScreens* g_installedDayScreens = nullptr;

} // namespace

void IDayScreens::Install(IDayScreens* screens) { g_installedDayScreens = screens; }

IDayScreens& IDayScreens::Current() {
    if (g_installedDayScreens) return *g_installedDayScreens;
    return g_absentDayScreens;
}
