// SPDX-License-Identifier: GPL-3.0-or-later
// The map's weather on its own: a shower starts at once and rains while its
// storm cloud crosses the map, a dry spell follows, and by night a shower is
// twenty times as short.
#include <gtest/gtest.h>

#include <memory>

#include "VelmoFixture.h"
#include "MapModels.h"
#include "MapWeather.h"
#include "PointsSystem.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class MapWeather : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        weather = std::make_unique<CMapWeather>(core.get());
        weather->Load(CMapModels(core.get(), false));
        ASSERT_NE(weather->m_pStormCloud, nullptr);
        ASSERT_NE(weather->m_pRain, nullptr);
    }
    void TearDown() override {
        weather.reset();
        VelmoTest::TearDown();
    }
    int Drops() const { return weather->m_pRain->GetCount(); }
    float Timer() const { return weather->m_rainTimer; }

    static constexpr bool kDay = false, kNight = true;
    std::unique_ptr<CMapWeather> weather;
};

TEST_F(MapWeather, AShowerStartsAtOnceCrossesTheMapAndIsFollowedByADrySpell) {
    ASSERT_FLOAT_EQ(Timer(), 0.01f);
    weather->Update(0.1f, kDay);
    EXPECT_GT(Drops(), 0);   // the first drops fall at once
    // 250 drops a second while the cloud is there.
    const int before = Drops();
    weather->Update(1.0f, kDay);
    EXPECT_NEAR(Drops() - before, 250, 2);
    // The storm cloud runs from 820 to -820 as the shower goes on.
    weather->m_rainTimer = 0.25f;
    weather->Update(0.0f, kDay);
    EXPECT_FLOAT_EQ(weather->m_pStormCloud->GetPosition3D().x, 410.0f);
    // A shower of 100 s by day: the timer reaches 1 and a dry spell of 150..850 s begins.
    weather->m_rainTimer = 0.999f;
    weather->Update(1.0f, kDay);
    EXPECT_LE(Timer(), -1.5f);
    EXPECT_GE(Timer(), -8.5f);
    const float dry = Timer();
    weather->Update(10.0f, kDay);   // no new drops while dry; the last ones have fallen
    EXPECT_FLOAT_EQ(Timer(), dry + 0.1f);
    EXPECT_EQ(Drops(), 0);
}

TEST_F(MapWeather, ByNightAShowerLastsFiveSecondsAndTheDayBringsTheLongOnesBack) {
    weather->m_rainTimer = 0.0001f;
    weather->Update(4.9f, kNight);
    EXPECT_GT(Timer(), 0.98f);
    weather->Update(0.1f, kNight);
    EXPECT_LT(Timer(), 0.0f) << "the shower is over";
    weather->m_rainTimer = 0.5f;
    weather->Update(5.0f, kDay);
    EXPECT_NEAR(Timer(), 0.55f, 1e-5f);
}

TEST_F(MapWeather, ReleasingTakesTheCloudAndTheDropsAndMayBeRepeated) {
    weather->Update(0.5f, kDay);
    ASSERT_GT(Drops(), 0);
    weather->Release();
    EXPECT_EQ(weather->m_pStormCloud, nullptr);
    EXPECT_EQ(Drops(), 0);
    weather->Update(0.5f, kDay);   // no cloud: the shower runs on without drops
    EXPECT_EQ(Drops(), 0);
    weather->Release();
}

} // namespace city_test
