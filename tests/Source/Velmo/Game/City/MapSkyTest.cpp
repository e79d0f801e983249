// SPDX-License-Identifier: GPL-3.0-or-later
// The map's sky: where the sun stands and how strong each layer is by the
// time of day, and on its own, without the map's layout, the lamps that light
// at dusk and keep their light through the night.
#include <gtest/gtest.h>

#include "VelmoFixture.h"
#include "MapModels.h"
#include "MapSky.h"
#include "Personage.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

// Each row gives the day fraction passed to SMapSky::At and the expected sun position and layer
// strengths. The sun's x flips sign between fractions 1 and 0 while its z repeats, so the sun
// crosses symmetrically through 0 at the half. Some strengths run outside 0..1, for example
// morning 1.5 and red sun -0.2.
TEST(MapSkyTable, TheSkyFollowsTheDayFraction) {
    const struct { float f, sunX, sunZ, morning, evening, star2, redSun; } cases[] = {
        {1.0f, 562.0f, 350.0f, 0.5f, -1.0f, 0.0f, 0.8f},
        {0.5f, 0.0f, 375.0f, 1.0f, 0.0f, 0.5f, -0.2f},
        {0.0f, -562.0f, 350.0f, 1.5f, 1.0f, 1.0f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        const SMapSky sky = SMapSky::At(c.f);
        EXPECT_NEAR(sky.sunX, c.sunX, 1e-3f);
        EXPECT_NEAR(sky.sunZ, c.sunZ, 1e-3f);
        EXPECT_NEAR(sky.morningSky, c.morning, 1e-6f);
        EXPECT_NEAR(sky.eveningSky, c.evening, 1e-6f);
        EXPECT_NEAR(sky.star2, c.star2, 1e-6f);
        EXPECT_NEAR(sky.redSunAlpha, c.redSun, 1e-6f);
    }
}

class MapSky : public velmo_test::VelmoTest {
protected:
    // Loads the sky from the shipped map models and checks that every lamp light was made before
    // any test reads the last one. With a day of 20 s, the dayTimeLeft values 20, 10 and 0 in the
    // test below stand for the day's start, middle and end.
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        sky.Load(CMapModels(core.get(), false));
        ASSERT_EQ(sky.m_lampLights.size(), static_cast<size_t>(CMapSky::kLampLights));
        day.dayLength = 20.0f;
    }
    // Release runs here as well as inside the release test, so the fixture's teardown also meets a
    // sky that was already released.
    void TearDown() override {
        sky.Release();
        VelmoTest::TearDown();
    }
    // Only the last lamp is read, as the sample for all lamps.
    float Lamps() const { return sky.m_lampLights.back()->GetAlpha(); }

    CMapSky sky;
    SPersonageData day{};
};

// The non-night expectations fit alpha = 1 - 2·left/20: 20 s left gives -1, 10 gives 0, 0 gives 1,
// and 15 gives -0.5 once the night is over. While nightProgress is above 0 and below 1 the lamps
// hold 1 whatever time is left.
TEST_F(MapSky, TheLampsLightAtDuskAndTheNightKeepsTheirLightUntilTheMorning) {
    const struct { const char* when; float left, night; bool isNight; float lamps; } steps[] = {
        {"the morning", 20.0f, 0.0f, false, -1.0f},
        {"noon", 10.0f, 0.0f, false, 0.0f},
        {"dusk", 0.0f, 0.0f, false, 1.0f},
        {"the night's start", 20.0f, 0.001f, true, 1.0f},
        {"deep in the night", 15.0f, 0.9f, true, 1.0f},
        {"the night over", 15.0f, 1.0f, false, -0.5f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.when);
        day.dayTimeLeft = s.left;
        day.nightProgress = s.night;
        sky.Update(&day);
        EXPECT_EQ(sky.Night(), s.isNight);
        EXPECT_FLOAT_EQ(Lamps(), s.lamps);
    }
    sky.Update(nullptr);   // no character: the sky stays as it is
    EXPECT_FALSE(sky.Night());
    EXPECT_FLOAT_EQ(Lamps(), -0.5f);
}

// The cloud moves by time times speed: 590 + 2·3.5 = 597. The next 3.5 would take it past
// kCloudEdge, so it reappears at -kCloudEdge instead.
TEST_F(MapSky, CloudsDriftAtTheGivenSpeedAndComeBackOnTheOtherSide) {
    qelgame::CStaticObject3D* cloud = sky.m_clouds.front();
    cloud->SetPositionX3D(590.0f);
    sky.UpdateClouds(2.0f, 3.5f);
    EXPECT_FLOAT_EQ(cloud->GetPosition3D().x, 597.0f);
    sky.UpdateClouds(1.0f, 3.5f);
    EXPECT_FLOAT_EQ(cloud->GetPosition3D().x, -CMapSky::kCloudEdge);
}

// After loading, the map's draw list holds exactly the lamp lights and nothing else, so an empty
// list after Release shows every lamp was taken out.
TEST_F(MapSky, ReleasingTakesTheLampsOutOfTheMapsDrawList) {
    const auto onMap = [] { return g_MapObjects.size(); };
    ASSERT_EQ(onMap(), static_cast<size_t>(CMapSky::kLampLights)) << "the lamp lights are drawn with the map";
    sky.Release();
    EXPECT_EQ(onMap(), 0u);
    EXPECT_TRUE(sky.m_clouds.empty());
    EXPECT_EQ(sky.m_pStar1, nullptr);
}

} // namespace city_test
