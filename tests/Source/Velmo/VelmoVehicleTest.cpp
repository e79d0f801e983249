// SPDX-License-Identifier: GPL-3.0-or-later
// The character's current vehicle: the model keeps it, a bought car is handed to the day's screens.
#include <iterator>
#include <vector>

#include "ColorObj.h"
#include "DayFixture.h"
#include "ModelRegistry.h"
#include "Vehicle.h"

namespace day_test {

TEST_F(DayTest, AVehiclesPreviewColoursAreKeptInItsRecord) {
    UseFakeDayScreens();
    g_pPersonage = personage.get();
    // With a null paint, MakeCurrent only switches the current id; car 12's record stays unowned.
    CVehicle::MakeCurrent(12, nullptr);
    EXPECT_EQ(Data().vehicleId, 12);
    EXPECT_EQ(Data().cars[12].owned, 0) << "no preview: no record";
    CColorObj paint;
    paint.SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    paint.SetColor2(0.4f, 0.5f, 0.6f, 0.7f);
    paint.SetColor3(0.8f, 0.9f, 0.25f, 0.5f);
    // With a paint, MakeCurrent makes car 11 current, marks its record owned and stores the
    // paint's colours in it.
    CVehicle::MakeCurrent(11, &paint);
    // Twelve floats: four from each of SetColor, SetColor2 and SetColor3, in that order.
    const std::vector<float> colors = {0.1f, 0.2f, 0.3f, 1.0f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.25f, 0.5f};
    const SVehicleColors& record = Data().cars[11];
    EXPECT_EQ(Data().vehicleId, 11);
    EXPECT_EQ(record.owned, 1);
    // Copying the record's array into a vector checks all twelve values and their order in one
    // comparison.
    EXPECT_EQ(std::vector<float>(std::begin(record.colors), std::end(record.colors)), colors);
    EXPECT_TRUE(dayScreens.vehicles.empty()) << "keeping the record shows nothing by itself";
}

} // namespace day_test
