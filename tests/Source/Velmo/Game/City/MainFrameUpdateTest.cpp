// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's frame: the sky by the time of day, the night's swap of sun and
// moon and the night's rain rate, the icon pulse, the clouds, the water and the
// pace of fast time.
#include "CityMapFixture.h"

#include <cmath>
#include <functional>

#include "qelgame/GUIBaseObject.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

TEST_F(CityMap, TheDaysSkyIsSetOnTheLayersAndTheMoonRisesWithTheNight) {
    D().dayLength = 20.0f;
    D().dayTimeLeft = 10.0f;   // half the day
    map->Update(0.0f, nullptr);
    EXPECT_FLOAT_EQ(map->m_sky.m_pSun->GetPosition3D().x, 0.0f);
    EXPECT_FLOAT_EQ(map->m_sky.m_pSun->GetPosition3D().z, 375.0f);
    EXPECT_FLOAT_EQ(map->m_sky.m_pMoon->GetPosition3D().x, -0.0f);
    EXPECT_FLOAT_EQ(map->m_sky.m_pMorningSky->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(map->m_sky.m_pStar2->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(map->m_sky.m_lampLights.front()->GetAlpha(), 0.0f);
    EXPECT_TRUE(map->m_sky.m_pSun->GetVisible());
    EXPECT_FALSE(map->m_sky.m_pMoon->GetVisible());

    D().dayTimeLeft = 0.0f;
    map->Update(0.0f, nullptr);
    const float dusk = map->m_sky.m_lampLights.front()->GetAlpha();
    EXPECT_FLOAT_EQ(dusk, 1.0f);
    D().nightProgress = 0.3f;
    map->Update(0.0f, nullptr);   // one frame: the sun and red sun go, the moon comes
    EXPECT_FALSE(map->m_sky.m_pSun->GetVisible());
    EXPECT_FALSE(map->m_sky.m_pRedSun->GetVisible());
    EXPECT_TRUE(map->m_sky.m_pMoon->GetVisible());
    EXPECT_FLOAT_EQ(map->m_weather.m_rainRate, 0.2f);
    D().dayTimeLeft = 15.0f;      // the night keeps the dusk's alphas
    map->Update(0.0f, nullptr);
    EXPECT_FLOAT_EQ(map->m_sky.m_lampLights.front()->GetAlpha(), dusk);
    D().nightProgress = 0.0f;     // morning: the sun is back
    map->Update(0.0f, nullptr);
    EXPECT_TRUE(map->m_sky.m_pSun->GetVisible());
    EXPECT_FALSE(map->m_sky.m_pMoon->GetVisible());
    EXPECT_FLOAT_EQ(map->m_weather.m_rainRate, 0.01f);
}

TEST_F(CityMap, TheIconPulseRunsFromOneToOneAndAHalfInASecond) {
    for (int i = 0; i < 10; ++i) map->Update(0.1f, nullptr);
    EXPECT_NEAR(map->m_icons.m_pulse, 1.5f, 1e-4f);
    EXPECT_NEAR(map->m_icons.m_pHaloWork->GetAlpha(), 0.0f, 1e-4f);
    EXPECT_NEAR(map->m_icons.m_pHaloHome->GetScale().x, 1.5f, 1e-4f);
    map->Update(0.01f, nullptr);
    EXPECT_FLOAT_EQ(map->m_icons.m_pulse, 1.0f);
}

TEST_F(CityMap, CloudsDriftAndWrapAndFastTimeSpeedsTheCityUp) {
    qelgame::CStaticObject3D* cloud = map->m_sky.m_clouds.front();
    cloud->SetPositionX3D(0.0f);
    map->Update(1.0f, nullptr);
    EXPECT_FLOAT_EQ(cloud->GetPosition3D().x, 3.5f);
    // Her save at the start of level 18 (tired: her night costs part of a morning), slept through at home.
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level18.vlm"));
    const auto runUntil = [&](int state) {
        for (int i = 0; i < 3000 && D().dayState != state; ++i) WorldFrame();
        return D().dayState == state;
    };
    const struct { const char* what; std::function<void()> reach; float time, clouds, water; } cases[] = {
        {"by day", [] {}, 1.0f, 3.5f, 0.25f},
        {"falling asleep", [&] { ASSERT_NO_FATAL_FAILURE(SleepAtHome()); }, 20.0f, 70.0f, 5.0f},
        {"the night's first moment",
         [&] {
             ASSERT_TRUE(runUntil(CPersonage::kDayNight));
             ASSERT_FLOAT_EQ(D().nightProgress, 0.001f);
         },
         1.0f, 3.5f, 0.25f},
        {"in the night",
         [&] {
             WorldFrame();
             ASSERT_GT(D().nightProgress, 0.001f);
         },
         20.0f, 70.0f, 5.0f},
        {"the morning bonus", [&] { ASSERT_TRUE(runUntil(CPersonage::kDayMorning)); }, 20.0f, 70.0f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.reach());
        map->Update(0.0f, nullptr);
        EXPECT_EQ(map->m_pace.timeScale, c.time);
        EXPECT_EQ(map->m_pace.cloudSpeed, c.clouds);
        EXPECT_EQ(map->m_pace.waterRate, c.water);
    }
    // The pace a frame sets moves the clouds and the water of the next (her morning's fast time).
    ASSERT_EQ(D().dayState, CPersonage::kDayMorning);
    cloud->SetPositionX3D(599.0f);
    map->Update(0.1f, nullptr);   // 70 a second: past the edge, back to the other side
    EXPECT_FLOAT_EQ(cloud->GetPosition3D().x, -600.0f);
    map->m_water.m_phase = 0.9f;
    map->Update(0.1f, nullptr);
    EXPECT_NEAR(map->m_water.m_phase, 0.4f, 1e-5f);
}

TEST_F(CityMap, TheMessageIconsBlinkAndTheMenuButtonOpensTheEscapeMenu) {
    map->Update(0.1f, nullptr);
    EXPECT_NEAR(map->m_hud.m_pMessageIcon->GetAlpha(), std::sin(0.5f) * 3.0f, 1e-5f);
    EXPECT_NEAR(map->m_hud.m_pMessageNote->GetAlpha(), std::sin(0.5f) * 3.0f, 1e-5f);
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(map->m_hud.m_pBMenu->GetRect(l, b, r, t));
    MoveTo((l + r) / 2, (b + t) / 2);
    auto frame = [&] {
        NextInput();
        map->Update(0.02f, cursor.get());
    };
    frame();
    EXPECT_EQ(flow.next, 0) << "the cursor over the button asks for nothing";
    Button(0, true);
    frame();
    Button(0, false);
    frame();
    EXPECT_EQ(flow.next, GS_ESC);
    EXPECT_EQ(flow.back, GS_WORLD) << "the escape menu returns to the map";
}

} // namespace city_test

namespace city_test {

// Her save at the start of level 18, SLEEP at home and the night's frames.
TEST_F(CityMap, EnteringTheNightPlaysItsSoundOnceAndTheDayFadesTheCityIn) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level18.vlm"));
    map->Show();
    EXPECT_TRUE(Playing(L"Gorod_den"));
    ASSERT_NO_FATAL_FAILURE(SleepAtHome());
    for (int i = 0; i < 3000 && D().nightProgress < 0.2f; ++i) WorldFrame();
    ASSERT_GE(D().nightProgress, 0.2f);
    map->Update(0.0f, nullptr);
    EXPECT_TRUE(Playing(L"Noch"));
    core->GetSound()->Stop(L"Noch", 0.0f);
    map->Update(0.0f, nullptr);   // the moon is up already: no second start
    EXPECT_FALSE(Playing(L"Noch"));
    map->Hide();
    EXPECT_EQ(map->m_closed, 1);
    EXPECT_FALSE(map->GetVisible());
}

} // namespace city_test
