// SPDX-License-Identifier: GPL-3.0-or-later
// The character's HUD bars in the world frame open their hints only while the
// city map is the screen: on the map a bar under the cursor opens its hint; in
// a place, where the place's own bars stand, the HUD bar under the cursor
// leaves the hint panel alone.
#include "CityMapFixture.h"

#include <functional>

#include "Bar.h"
#include "BarRubber.h"
#include "DayScreens.h"
#include "qelgame/TriangleObject3D.h"

namespace city_test {

class HudBarHints : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        MakeCurtains();
        map->Show();
        person->Load();
    }
    void PointAt(const qelgame::CTriangleObject3D* trigger) {
        qelmath::Vec3 lo, hi;
        trigger->GetAABBox(lo, hi, 1);
        MoveTo((lo.x + hi.x) / 2.0f, (lo.z + hi.z) / 2.0f);
    }
};

TEST_F(HudBarHints, TheHudBarsOpenTheirHintsOnlyOnTheMap) {
    // The happiness bar and the day-time bar (a rubber bar).
    struct SHudBar {
        const char* name;
        CBar* bar;
        const qelgame::CTriangleObject3D* trigger;
    };
    ASSERT_TRUE(person->m_pHappinessBar && person->m_pDayTimeBar);
    const SHudBar bars[] = {{"happiness", person->m_pHappinessBar, person->m_pHappinessBar->m_hintTrigger},
                            {"day time", person->m_pDayTimeBar, person->m_pDayTimeBar->m_hintTrigger}};
    for (const SHudBar& b : bars) ASSERT_NE(b.trigger, nullptr) << b.name;
    CPlace* cafe = PlaceOfType(5);
    ASSERT_NE(cafe, nullptr);
    struct SHudHintRow {
        const char* what;
        std::function<void()> reach;
        int hovered;
    };
    const SHudHintRow rows[] = {
        {"on the map", [] {}, 1},
        {"in the cafe, entered at its door",
         [&] {
             ASSERT_EQ(IDayScreens::Current().EnterPlaceAt(cafe->m_wayPointIndex), IDayScreens::kEntering);
             for (int i = 0; i < 300 && (cafe->m_closed || g_blind->m_alpha != 0.0f); ++i) WorldFrame();
             ASSERT_EQ(cafe->m_closed, 0);
             ASSERT_FALSE(map->GetVisible());
         },
         0},
    };
    for (const SHudHintRow& row : rows) {
        SCOPED_TRACE(row.what);
        MoveTo(0.0f, -370.0f);
        for (int i = 0; i < 5; ++i) WorldFrame();
        row.reach();
        ASSERT_FALSE(HasFatalFailure());
        for (const SHudBar& b : bars) {
            SCOPED_TRACE(b.name);
            MoveTo(0.0f, -370.0f);
            for (int i = 0; i < 5; ++i) WorldFrame();
            ASSERT_EQ(b.bar->m_hovered, 0);
            PointAt(b.trigger);
            for (int i = 0; i < 3; ++i) WorldFrame();
            EXPECT_EQ(b.bar->m_hovered, row.hovered);
        }
    }
}

} // namespace city_test
