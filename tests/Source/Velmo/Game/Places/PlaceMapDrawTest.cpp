// SPDX-License-Identifier: GPL-3.0-or-later
// A building as the map's frame draws it and takes its clicks: greyed until
// the level's firework has shown it, whole after, and with its rim while
// pointed at, unless the character is on her way to bed; a click only on a
// building open to her, entering only while she stands idle at its door. A new
// character plays the draws (her first home opens with its firework, she walks
// in at its door and sleeps, the tips turned off so the home's buttons are all
// there); the clicks are played from the save of a player's first days.
#include "CityMapFixture.h"

#include <algorithm>
#include <functional>

#include "HomeInterface.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Texture.h"
#include "qelgame/GUIButton.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class PlaceMapDraw : public CityMapOpen {
protected:
    void SetUp() override {
        CityMapOpen::SetUp();
        UseHomes();
        // She ticked the hint box's "do not show tips": the home's buttons are all hers.
        Fields().OpenAllGates();
    }
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // Whether the last frame drew the model's picture.
    bool Drawn(const qelgame::CStaticObject3D* model) {
        if (!model || !model->GetTexture(0)) return false;
        const uint32_t picture = model->GetTexture(0)->Handle();
        const auto& draws = Device().Draws();
        return std::any_of(draws.begin(), draws.end(), [&](const auto& d) { return d.state.texture == picture; });
    }
    // A world frame and its render with the mouse at a map point, the device's records of it kept.
    void DrawnFrameAt(const qelmath::Vec3& at) {
        MoveTo(at.x, at.z);
        Device().ClearRecords();
        WorldFrame(true);
    }
    // A press and release at a map point, a drawn world frame each.
    void ClickAt(const qelmath::Vec3& at) {
        MoveTo(at.x, at.z);
        WorldFrame(true);
        Button(0, true);
        WorldFrame(true);
        Button(0, false);
        WorldFrame(true);
    }
    static qelmath::Vec3 Off() { return {0.0f, 200.0f, 370.0f}; }   // over no building
};

TEST_F(PlaceMapDraw, ABuildingIsGreyedUntilShownAndHasItsRimOnlyWhileTheCharacterIsUp) {
    CPlace* home = PlaceOfType(1);
    CPlace* bank = PlaceOfType(26);
    ASSERT_TRUE(home && bank);
    for (CPlace* place : {home, bank}) {
        ASSERT_TRUE(place->m_pMapObject && place->m_pLockedModel && place->m_pHighlightModel);
        ASSERT_NE(place->m_pMapObject->GetTexture(0)->Handle(), place->m_pLockedModel->GetTexture(0)->Handle());
        ASSERT_NE(place->m_pMapObject->GetTexture(0)->Handle(), place->m_pHighlightModel->GetTexture(0)->Handle());
    }
    struct SPlaceDrawRow {
        const char* what;
        std::function<void()> reach;   // from the row before, as she plays
        CPlace* place;
        bool pointed;
        bool whole, greyed, rim;
    };
    const SPlaceDrawRow rows[] = {
        {"a building her level has not opened", [] {}, bank, false, false, true, false},
        {"her first home, its firework come",
         [&] {
             for (int i = 0; i < 200 && !Fields().PlaceShown(1); ++i) WorldFrame();
             ASSERT_EQ(Fields().PlaceShown(1), 1);
         },
         home, false, true, false, false},
        {"her home pointed at while she is up", [] {}, home, true, true, false, true},
        {"her home pointed at while she falls asleep",
         [&] {
             // In at her door, then to bed: the curtain brings the map back with her falling asleep.
             ClickAt(home->GetPosition());
             for (int i = 0; i < 3000 && !(home->m_pHomeInterface && home->m_pHomeInterface->GetVisible() &&
                                             !g_blind->m_active);
                  ++i)
                 WorldFrame(true);
             ASSERT_TRUE(home->m_pHomeInterface && home->m_pHomeInterface->GetVisible());
             for (int i = 0; i < 100; ++i) WorldFrame(true);   // the panel slides in
             ClickInWorld(home->m_pHomeInterface->Button(CHomeInterface::kSleep), true);
             for (int i = 0; i < 300 && !(map->GetVisible() && !g_blind->m_active); ++i) WorldFrame(true);
             ASSERT_TRUE(map->GetVisible());
             ASSERT_EQ(D().dayState, CPersonage::kDayFallingAsleep);
         },
         home, true, true, false, false},
    };
    for (const SPlaceDrawRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        const qelmath::Vec3 at = row.pointed ? row.place->GetPosition() : Off();
        DrawnFrameAt(at);
        DrawnFrameAt(at);
        ASSERT_EQ(row.place->m_hovered != 0, row.pointed);
        EXPECT_EQ(Drawn(row.place->m_pMapObject), row.whole);
        EXPECT_EQ(Drawn(row.place->m_pLockedModel), row.greyed);
        EXPECT_EQ(Drawn(row.place->m_pHighlightModel), row.rim);
    }
}

// A click on a building on the world's frame, from Ann's save of her first days (standing idle at
// her home's door): a building her level has not opened ignores the mouse; her home takes her in
// through the curtain while she stands idle at its door, and not while she falls asleep.
TEST_F(PlaceMapDraw, ABuildingTakesTheClickOnlyWhenOpenToHerAndEntersOnlyWhileSheStandsIdle) {
    const fs::path save = fs::path(RW_SOURCE_DIR) / "tests" / "data" / "saves" / "first-day" / "VelmoSaves" / "Ann.vlm";
    ASSERT_EQ(person->LoadFromFile(save.wstring(), map->Graph().Count()), 1);
    person->Load();
    person->Update(0.0f, nullptr);
    CPlace* home = PlaceOfType(D().homeType);
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(D().currentWayPoint, home->m_wayPointIndex) << "she stands at her door";
    CPlace* closed = nullptr;
    for (CPlace* place : g_Places)
        if (!closed && place->m_pTrigger && place->m_wayPointIndex >= 0 && !Fields().PlaceHighlight(place->m_buildingType))
            closed = place;
    ASSERT_NE(closed, nullptr);
    struct SPlaceClickRow {
        const char* what;
        std::function<void()> reach;
        CPlace* place;
        bool hovered, entersOrWalks;
    };
    const SPlaceClickRow rows[] = {
        {"a building her level has not opened", [] {}, closed, false, false},
        {"her home, idle at its door", [] {}, home, true, true},
        {"her home while she falls asleep",
         [&] {
             for (int i = 0; i < 300 && !(home->m_pHomeInterface && home->m_pHomeInterface->GetVisible() &&
                                            !g_blind->m_active);
                  ++i)
                 WorldFrame();
             ASSERT_TRUE(home->m_pHomeInterface && home->m_pHomeInterface->GetVisible());
             for (int i = 0; i < 100; ++i) WorldFrame();   // the panel slides in
             ClickInWorld(home->m_pHomeInterface->Button(CHomeInterface::kSleep));
             for (int i = 0; i < 300 && (g_blind->m_active || !map->GetVisible()); ++i) WorldFrame();
             ASSERT_EQ(D().dayState, CPersonage::kDayFallingAsleep);
         },
         home, true, false},
    };
    for (const SPlaceClickRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        const int state = D().dayState;
        MoveTo(row.place->GetPosition().x, row.place->GetPosition().z);
        WorldFrame();
        EXPECT_EQ(row.place->m_hovered != 0, row.hovered);
        Button(0, true);
        WorldFrame();
        Button(0, false);
        WorldFrame();
        EXPECT_EQ(g_blind->m_active != 0 || D().dayState != state, row.entersOrWalks);
    }
}

} // namespace city_test
