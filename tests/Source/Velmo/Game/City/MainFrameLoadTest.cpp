// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the city map from the shipped data: every layer, model, figure and
// building it names is there, the graph gives every place its door, and a
// missing layout or figure list leaves the rest loaded.
#include "CityMapFixture.h"

#include <filesystem>

#include "Bar.h"
#include "ColorObj.h"
#include "DayScreens.h"
#include "SimpleFrameAnim.h"
#include "Vehicle.h"
#include "qelgame/GUIBaseObject.h"
#include "qelcore/Path.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {


TEST_F(CityMap, TheShippedMapLoadsEveryLayerModelAndFigureWithoutAComplaint) {
    EXPECT_EQ(loadEntries, 0u) << "the load logged warnings or errors";
    for (auto* child : {map->m_pMap, map->m_sky.m_pUpPartMap, map->m_sky.m_pUpPartMapNight, map->m_hud.m_pBMenu, map->m_hud.m_pBPacebook,
                        map->m_sky.m_pEveningSky, map->m_sky.m_pMorningSky, map->m_water.m_pWaves1, map->m_water.m_pWaves2, map->m_sky.m_pSun,
                        map->m_sky.m_pRedSun, map->m_sky.m_pMoon, map->m_hud.m_pGamePanel, map->m_hud.m_pGamePanel2, map->m_hud.m_pGamePanel3,
                        map->m_hud.m_pDiskBelowPers, map->m_cheats.m_pCheatBox})
        EXPECT_NE(child, nullptr);
    for (auto* model : {map->m_weather.m_pStormCloud, map->m_sky.m_pEveningTint, map->m_sky.m_pMorningTint, map->m_sky.m_pStar1, map->m_sky.m_pStar2,
                        map->m_ways.m_pWayMarker, map->m_icons.m_pIconWork, map->m_icons.m_pIconHome, map->m_icons.m_pIconPlayer, map->m_icons.m_pHaloWork,
                        map->m_icons.m_pHaloHome, map->m_icons.m_pHaloPlayer, map->m_water.m_pFountainBase, map->m_hud.m_pMessageIcon,
                        map->m_hud.m_pMessageNote})
        EXPECT_NE(model, nullptr);
    EXPECT_NE(map->m_water.m_pFountain1, nullptr);
    EXPECT_NE(map->m_water.m_pFountain2, nullptr);
    EXPECT_EQ(map->m_sky.m_clouds.size(), 7u);
    EXPECT_EQ(map->m_sky.m_lampLights.size(), 18u);
    EXPECT_EQ(map->m_scenery.m_scenery.size(), 17u + 9u + 25u);
    EXPECT_NE(map->m_weather.m_pRain, nullptr);
    EXPECT_EQ(map->m_closed, 1);
    // The legs and one figure per vehicle id 5.. of OnMapCharacters.xml.
    ASSERT_EQ(g_MapFigures.size(), 12u);
    EXPECT_NE(dynamic_cast<CSimpleFrameAnim*>(g_MapFigures[0]), nullptr);
    EXPECT_EQ(dynamic_cast<CSimpleFrameAnim*>(g_MapFigures[0])->FrameCount(), 4);
    for (int id = 5; id <= 15; ++id) ASSERT_NE(dynamic_cast<CColorObj*>(g_MapFigures[id]), nullptr) << id;
    EXPECT_EQ(dynamic_cast<CColorObj*>(g_MapFigures[9])->GetModel(), nullptr);   // ids 5..9: no vehicle
    EXPECT_NE(dynamic_cast<CColorObj*>(g_MapFigures[10])->GetModel(), nullptr);
    EXPECT_EQ(g_pCurrentMapFigure, g_MapFigures[0]);
    EXPECT_NE(std::find(g_MapObjects.begin(), g_MapObjects.end(), g_pCurrentMapFigure), g_MapObjects.end());
}

TEST_F(CityMap, OpeningTheMapLoadsItsResourcesAndTheHudsEffectsWithoutAComplaint) {
    person->Load();   // the HUD; some of its bars have no rise or fall effect
    ASSERT_NE(person->m_pHappinessBar, nullptr);
    ASSERT_NE(person->m_pSatietyBar, nullptr);
    const size_t errors = NewEntries(qelcore::LogLevel::Error).size();
    EXPECT_EQ(map->Load(2), 1);
    // The happiness bar's rise and the satiety bar's fall play on the map.
    EXPECT_NE(person->m_pHappinessBar->m_increase, nullptr);
    EXPECT_NE(person->m_pSatietyBar->m_decrease, nullptr);
    EXPECT_EQ(map->UnLoad(2), 1);
    EXPECT_EQ(person->m_pHappinessBar->m_increase, nullptr);
    EXPECT_EQ(person->m_pSatietyBar->m_decrease, nullptr);
    EXPECT_EQ(map->Load(2), 1);
    EXPECT_NE(person->m_pHappinessBar->m_increase, nullptr);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Error).size(), errors);
}

// Leaving a place runs its UnLoad (2) through the curtain, which drops its
// building's textures with the place screen's; the map brings them back as it
// opens, else the building is drawn without its picture.
TEST_F(CityMap, OpeningTheMapBringsBackTheTexturesOfABuildingWhosePlaceWasLeft) {
    CPlace* cafe = PlaceOfType(5);
    ASSERT_NE(cafe, nullptr);
    const std::vector<qelgame::CStaticObject3D*> models = {cafe->m_pMapObject, cafe->m_pLockedModel,
                                                           cafe->m_pHighlightModel};
    ASSERT_EQ(map->Load(2), 1);
    for (auto* model : models) ASSERT_NE(model->GetTexture(0), nullptr);
    cafe->UnLoad(2);
    for (auto* model : models) EXPECT_EQ(model->GetTexture(0), nullptr);
    EXPECT_EQ(map->Load(2), 1);
    for (auto* model : models) EXPECT_NE(model->GetTexture(0), nullptr);
    EXPECT_EQ(map->UnLoad(2), 1);
    for (auto* model : models) EXPECT_EQ(model->GetTexture(0), nullptr);
}

TEST_F(CityMap, EveryPlaceHasItsBuildingModelsAndADoorOnTheGraph) {
    ASSERT_EQ(g_Places.size(), 28u);
    EXPECT_EQ(g_pWayGraph, &map->Graph());
    EXPECT_GE(map->Graph().Count(), 62);
    for (const CPlace* place : g_Places) {
        EXPECT_NE(place->m_pMapObject, nullptr) << qelcore::WideToUtf8(place->m_typeKey);
        EXPECT_NE(place->m_pLockedModel, nullptr);
        EXPECT_NE(place->m_pHighlightModel, nullptr);
        EXPECT_NE(place->m_pTrigger, nullptr);
        EXPECT_TRUE(map->Graph().IsPoint(place->m_wayPointIndex));
        // The door is in front of the building: no farther than its depth and the pavement.
        const CVector3& door = map->Graph().Point(place->m_wayPointIndex);
        const qelmath::Vec3 at = place->GetPosition();
        EXPECT_LT(std::hypot(door.x - at.x, door.z - at.z), 60.0f) << qelcore::WideToUtf8(place->m_typeKey);
    }
    // Every point of the city lies on the screen.
    for (int i = 0; i < map->Graph().Count(); ++i) {
        EXPECT_LE(std::fabs(map->Graph().Point(i).x), 500.0f) << i;
        EXPECT_LE(std::fabs(map->Graph().Point(i).z), 370.0f) << i;
    }
}

TEST_F(CityMap, WithoutItsLayoutOrItsFigureListTheMapStillLoadsTheRest) {
    fs::remove(dir / "Data");
    fs::create_directories(dir / "Data" / "Velmo" / "XMLs");
    for (const auto& e : fs::directory_iterator(fs::path(RW_SOURCE_DIR) / "Data")) {
        if (e.path().filename() != "Velmo") fs::create_directory_symlink(e.path(), dir / "Data" / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(fs::path(RW_SOURCE_DIR) / "Data" / "Velmo")) {
        if (e.path().filename() != "XMLs") fs::create_directory_symlink(e.path(), dir / "Data" / "Velmo" / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(fs::path(RW_SOURCE_DIR) / "Data" / "Velmo" / "XMLs")) {
        const auto name = e.path().filename();
        if (name != "MainFrame.xml" && name != "OnMapCharacters.xml")
            fs::create_symlink(e.path(), dir / "Data" / "Velmo" / "XMLs" / name);
    }
    qelcore::InvalidatePathCache();
    CMainFrame bare(core.get());
    g_pMainFrame = &bare;
    bare.DeferScreen();
    bare.MakeDeferredScreen();
    EXPECT_EQ(bare.m_pMap, nullptr);
    EXPECT_EQ(bare.m_cheats.m_pCheatBox, nullptr);
    EXPECT_NE(bare.m_weather.m_pStormCloud, nullptr);
    EXPECT_EQ(bare.m_sky.m_clouds.size(), 7u);
    EXPECT_NE(bare.m_weather.m_pRain, nullptr);
    EXPECT_GE(bare.Graph().Count(), 62);
    EXPECT_EQ(g_MapFigures.size(), 1u);   // only the legs
    // With only the legs, a vehicle leaves the character without a figure: an empty entry.
    CColorObj paint;
    IDayScreens::Current().SetPlayerVehicle(10, &paint);
    EXPECT_EQ(g_pCurrentMapFigure, nullptr);
    EXPECT_NE(std::find(g_MapObjects.begin(), g_MapObjects.end(), nullptr), g_MapObjects.end());
    CVelmo::ReorderRenderList();
    CVelmo::DrawMapObjects();   // skips the empty entry
    g_pMainFrame = map;
}

} // namespace city_test

namespace city_test {

// Loading a made map again frees what it held first: one figure of each, one legs entry in
// the draw list, the same traffic and graph.
TEST_F(CityMap, LoadingAMadeMapAgainLeavesOneOfEverything) {
    const size_t objects = g_MapObjects.size();
    const size_t traffic = map->m_movers.m_traffic.MapDrawn().size();
    ASSERT_GT(traffic, 0u);
    const int points = map->Graph().Count();
    map->LoadForm();
    EXPECT_EQ(map->ScreenDeferred(), 0);
    EXPECT_EQ(g_MapObjects.size(), objects);
    EXPECT_EQ(std::count(g_MapObjects.begin(), g_MapObjects.end(), g_MapFigures[0]), 1);
    EXPECT_EQ(g_MapFigures.size(), 12u);
    EXPECT_EQ(map->m_movers.m_traffic.MapDrawn().size(), traffic);
    EXPECT_EQ(map->Graph().Count(), points);
    EXPECT_EQ(map->m_closed, 1);
    EXPECT_EQ(g_pCurrentMapFigure, g_MapFigures[0]);
}

} // namespace city_test
