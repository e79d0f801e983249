// SPDX-License-Identifier: GPL-3.0-or-later
// The city map opened directly and drawn by the OpenGL device on a real display
// (Xvfb in CI) as the world render draws it, with Ann of the save the scripted
// player kept at level 15's start: by day at about noon, as she saved; then, her
// day spent in shifts, at dusk on her way home and at half the night there. Kept
// as build/map_day_direct.png, map_dusk_direct.png and map_night_direct.png.
// Without a display the test skips.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "KeptPicture.h"
#include "qelcore/Path.h"
#include "AppConfig.h"
#include "Blind.h"
#include "GameDataWindow.h"
#include "KeptSave.h"
#include "MainFrame.h"
#include "Palm.h"
#include "NightCalculations.h"
#include "PixelProbe.h"
#include "Personage.h"
#include "Place.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoDayScreens.h"
#include "VelmoRegistry.h"
#include "WorkingWin.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/ModelFile.h"
#include "qelgame/FontInfo.h"
#include "SkipOrFail.h"

namespace city_window_test {
namespace {

class CityMapScreenshot : public rwtest::CGameDataWindowTest {
protected:
    void SetUp() override {
        OpenGameData("city map");
        if (!Ready()) return;
        CVelmo::ResetGlobals(nullptr);
        g_pGameCore = core.get();
        ASSERT_EQ(CVelmo::LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml"), 1);
        g_blind = CreateBlind(core.get());
        g_pOverlayBlind = CreateBlind(core.get());
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        g_pMainFrame = new CMainFrame(core.get());
        g_pMainFrame->DeferScreen();
        g_pMainFrame->MakeDeferredScreen();
        IDayScreens::Install(&dayScreens);   // the map's doors and its screen state, as the game loads them
        g_pNightCalculations = new CNightCalculations(core.get());
        g_pNightCalculations->Load();
        g_pPersonage = new CPersonage(core.get(), nullptr);
        // Her home, her job and most places open; a few still greyed.
        ASSERT_EQ(rwtest::PlayKeptSave(*g_pPersonage, "playthrough/level15.vlm", g_pMainFrame->Graph().Count()), 1);
        // The map shows the unlocked ones one by one, as it does in play.
        for (int second = 0; second < 2 * kBuildingTypeCount + 2; ++second) g_pMainFrame->UpdateEffects(1.0f);
        g_pMainFrame->Show();
        g_pMainFrame->Load(2);
    }
    void TearDown() override {
        delete g_pPersonage;
        g_pPersonage = nullptr;
        delete g_pNightCalculations;
        g_pNightCalculations = nullptr;
        IDayScreens::Install(nullptr);
        delete g_pMainFrame;
        g_pMainFrame = nullptr;
        for (CPlace* place : g_Places) delete place;
        g_Places.clear();
        g_MapObjects.clear();
        g_MapDrawOrder.clear();
        delete g_pUniHint;
        g_pUniHint = nullptr;
        delete g_blind;
        g_blind = nullptr;
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
        g_pGameCore = nullptr;
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        if (window.Get()) std::filesystem::current_path(oldCwd);
        window.Close();
    }
    // The door of the place farthest from where she stands.
    static int FarthestDoor() {
        const SPersonageData& d = g_pPersonage->Data();
        int door = -1;
        float farthest = -1.0f;
        for (CPlace* place : g_Places) {
            const qelmath::Vec3 at = place->GetPosition();
            const float dx = at.x - d.walkPos[0], dz = at.z - d.walkPos[1];
            if (place->m_wayPointIndex < 0 || dx * dx + dz * dz <= farthest) continue;
            farthest = dx * dx + dz * dz;
            door = place->m_wayPointIndex;
        }
        return door;
    }
    CDayScreens dayScreens;
    void Shoot(const char* file) {
        for (int i = 0; i < 5; ++i) CVelmo::Update(0.05f, nullptr);
        Draw(file);
    }
    // The frame as the game draws it now, without a step of the world first.
    void Draw(const char* file) {
        qelcore::CRenderSystem* render = core->GetRender();
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        {
            qelgame::CInterfaceViewScope view(render, true);
            CVelmo::Render();
        }
        int w = 0, h = 0;
        ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
        render->SaveScreenshot(qelcore::ToWide(rwtest::KeptPicture(file)));
        EXPECT_EQ(render->End(), 0);
    }

};

TEST_F(CityMapScreenshot, TheMapByDayShowsTheSeaTheStreetsAndTheBuildings) {
    const SPersonageData& d = g_pPersonage->Data();
    ASSERT_EQ(d.dayState, CPersonage::kDayIdle);
    ASSERT_NEAR(d.dayTimeLeft / d.dayLength, 0.6f, 0.05f) << "about noon";
    Shoot("map_day_direct.png");
    const auto sea = [](const Rgb& c) { return c[2] > 150 && c[2] > c[0] + 60; };
    const auto grass = [](const Rgb& c) { return c[1] > c[0] + 30 && c[1] > c[2] + 30; };
    EXPECT_GT(Share(440, -100, 500, 100, sea), 0.6f);      // the sea along the east edge
    EXPECT_GT(Share(-440, -240, -400, -200, grass), 0.3f);  // the town's green
    // A palm on the beach: its crown's green over the sand.
    const qelmath::Vec3 palm = g_pMainFrame->m_scenery.m_palms.front()->GetPosition();
    EXPECT_GT(Share(palm.x - 6, palm.z + 14, palm.x + 6, palm.z + 30, grass), 0.2f);
    // A building stands where its model is: not the ground's green there.
    const qelmath::Vec3 bank = g_Places[25]->GetPosition();
    EXPECT_LT(Share(bank.x - 10, bank.z - 8, bank.x + 10, bank.z + 8, grass), 0.2f);
}

// The night is reached as she plays it: the day's hours spent in shifts through the working
// window until one more does not fit, then a walk across town that the rest of the day cannot
// pay for, so she turns home at dusk and the night begins there. The moon only rises while the
// night screen runs (the day cycle starts it with the night), so the lit windows are checked at
// dusk on her way home, where the map is not dimmed, and again under the night's shade.
TEST_F(CityMapScreenshot, AtDuskAndInTheNightTheBuildingsLightTheirWindows) {
    SPersonageData& d = g_pPersonage->Data();
    CWorkingWin shift(core.get(), nullptr);
    ASSERT_EQ(shift.LoadForm(), 0);
    const float morning = d.dayTimeLeft;
    for (int i = 0; i < 50 && d.dayTimeLeft > std::fabs(d.jobLossOfTime); ++i) shift.WorkShift();
    ASSERT_LT(d.dayTimeLeft, morning);
    ASSERT_LE(d.dayTimeLeft, std::fabs(d.jobLossOfTime)) << "no shift left in the day";

    ASSERT_EQ(g_pPersonage->WalkToWayPoint(FarthestDoor()), 1);
    for (int i = 0; i < 400 && d.dayState == CPersonage::kDayWalkToPlace; ++i) CVelmo::Update(0.05f, nullptr);
    ASSERT_EQ(d.dayState, CPersonage::kDayWalkHome) << "the day ran out on the way";
    Draw("map_dusk_direct.png");
    EXPECT_TRUE(g_pMainFrame->m_sky.m_pSun->GetVisible());
    EXPECT_FALSE(g_pMainFrame->m_sky.m_pMoon->GetVisible());
    // The buildings stand over the night layer and light their own windows: the electronics store's
    // shop window, low on its front, glows warm at dusk (its glass is blue by day).
    const auto warm = [](const Rgb& c) { return c[0] > 50 && c[0] > c[2] + 12; };
    const qelmath::Vec3 store = g_Places[14]->GetPosition();
    EXPECT_GT(Share(store.x - 20, store.z - 22, store.x + 20, store.z - 8, warm), 0.4f);

    for (int i = 0; i < 400 && d.nightProgress < 0.5f; ++i) CVelmo::Update(0.05f, nullptr);
    ASSERT_GE(d.nightProgress, 0.5f) << "her night at home";
    EXPECT_EQ(d.dayState, CPersonage::kDayNight);
    Draw("map_night_direct.png");
    EXPECT_TRUE(g_pNightCalculations->IsActive());
    EXPECT_TRUE(g_pMainFrame->m_sky.m_pMoon->GetVisible());
    EXPECT_FALSE(g_pMainFrame->m_sky.m_pSun->GetVisible());
    // Under the night's shade and the night screen's the same window still glows, dimmer; the
    // screen's bars stand over the store's right edge.
    const auto dimWarm = [](const Rgb& c) { return c[0] > 30 && c[0] > c[2] + 12; };
    EXPECT_GT(Share(store.x - 20, store.z - 22, store.x + 20, store.z - 8, dimWarm), 0.4f);
}

} // namespace
} // namespace city_window_test
