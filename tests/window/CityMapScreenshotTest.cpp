// SPDX-License-Identifier: GPL-3.0-or-later
// The city map opened directly and drawn by the OpenGL device on a real display
// (Xvfb in CI) as the world render draws it, with Ann of the save the scripted
// player kept at level 15's start: by day at about noon, as she saved, and at
// half the night. Kept as build/map_day_direct.png and build/map_night_direct.png.
// Without a display the test skips.
#include <gtest/gtest.h>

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
#include "VelmoRegistry.h"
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
    void Shoot(const char* file) {
        for (int i = 0; i < 5; ++i) CVelmo::Update(0.05f, nullptr);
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

TEST_F(CityMapScreenshot, AtHalfTheNightTheMoonAndTheLightsShow) {
    SPersonageData& d = g_pPersonage->Data();
    d.dayTimeLeft = 0.0f;
    CVelmo::Update(0.05f, nullptr);   // the dusk's alphas, before the night keeps them
    d.dayState = CPersonage::kDayNight;
    d.nightProgress = 0.5f;
    Shoot("map_night_direct.png");
    EXPECT_TRUE(g_pMainFrame->m_sky.m_pMoon->GetVisible());
    EXPECT_FALSE(g_pMainFrame->m_sky.m_pSun->GetVisible());
    // The buildings stand over the night layer and light their own windows: the electronics store's
    // shop window, low on its front, glows warm in the dark (its glass is blue by day).
    const auto warm = [](const Rgb& c) { return c[0] > 50 && c[0] > c[2] + 12; };
    const qelmath::Vec3 store = g_Places[14]->GetPosition();
    EXPECT_GT(Share(store.x - 20, store.z - 22, store.x + 20, store.z - 8, warm), 0.4f);
}

} // namespace
} // namespace city_window_test
