// SPDX-License-Identifier: GPL-3.0-or-later
// The night after sleeping from the home, on the real world update and frame
// render: the home's bonus furnishings, whose pictures the curtain let go with
// the home, are drawn with their pictures on the night screen, and they fade
// in with the screen, which is drawn only until it has faded out after the
// night; the evening runs out only once the map is back and clear.
// A night begun on the way home brings the new day in the frame its progress
// passes its end.
#include "CityMapFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "HomeInterface.h"
#include "KeptSave.h"
#include "HomeObjects.h"
#include "ColorObj.h"
#include "CurtainDraws.h"
#include "NightCalculations.h"
#include "PlaceInterface.h"
#include "SoaringDigits.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/Texture.h"
#include "qelgame/GUIButton.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class NightAfterHome : public CityMap {
protected:
    static constexpr int kFishbowl = 36001;   // the pet store's fish in her home, a bonus furnishing of the night

    void SetUp() override {
        CityMap::SetUp();
        CVelmo::InitTextSections();
        MakeCurtains();
        g_soaringDigits.SetCore(core.get());   // the night's floating numbers
        UseHomes();
        UseNight();
        // Her save at the start of level 11: her home with a fish in it, the bank open, the
        // tutorial over, five hours of the evening left.
        ASSERT_EQ(rwtest::PlayKeptSave(*person, "playthrough/level11.vlm", map->Graph().Count()), 1);
        ASSERT_LT(D().dayTimeLeft, 6.0f);
        map->Show();
    }
    void TearDown() override {
        g_soaringDigits.Clear();
        g_soaringDigits.SetCore(nullptr);
        CityMap::TearDown();
    }
    qelcore::CNullRenderDevice* Device() {
        return static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    void Frame() { WorldFrame(true); }
    // A building clicked on the map, a frame each for the press and the release.
    void ClickBuilding(const CPlace& place) {
        MoveTo(place.GetPosition().x, place.GetPosition().z);
        Frame();
        Button(0, true);
        Frame();
        Button(0, false);
        MoveTo(0.0f, 370.0f);
    }
    // Her home's door clicked on the map (her save has it open): she walks there and goes in
    // through the curtain; frames until the home's buttons have come in.
    void WalkHomeAndGoIn() {
        CPlace* home = PlaceOfType(1);
        ASSERT_NE(home, nullptr);
        ClickBuilding(*home);
        for (int i = 0; i < 3000 && (home->m_closed || !home->m_pHomeInterface || g_blind->m_active); ++i) Frame();
        ASSERT_EQ(home->m_closed, 0);
        for (int i = 0; i < 60; ++i) Frame();   // the home's buttons come in
    }
    void SleepAfterWalkingHome() {
        ASSERT_NO_FATAL_FAILURE(WalkHomeAndGoIn());
        ClickInWorld(PlaceOfType(1)->m_pHomeInterface->Button(CHomeInterface::kSleep), true);
    }
    // The draws of this frame's render whose texture is the object's picture.
    std::vector<const qelcore::CNullRenderDevice::SDrawRecord*> DrawsOf(const qelgame::CStaticObject3D& object) {
        std::vector<const qelcore::CNullRenderDevice::SDrawRecord*> found;
        const qelcore::CTexture* picture = object.GetTexture();
        if (!picture) return found;
        for (const auto& d : Device()->Draws())
            if (d.state.texture == picture->Handle()) found.push_back(&d);
        return found;
    }
    // The opacity a draw gives its first vertex (the model's own colours are opaque).
    static float DrawnAlpha(const qelcore::CNullRenderDevice::SDrawRecord& d) {
        uint32_t color = 0;
        if (d.vertexBytes.size() < 16) return -1.0f;
        std::memcpy(&color, d.vertexBytes.data() + 12, sizeof color);   // x, y, z, then the colour
        return static_cast<float>(color >> 24) / 255.0f;
    }

};

TEST_F(NightAfterHome, TheBonusFurnishingsAreDrawnWithTheirPicturesAndFadeInWithTheNight) {
    CPlace* home = PlaceOfType(1);
    ASSERT_NE(home, nullptr);
    // Ann goes in at her door: the curtain closes the map and opens the home.
    GoInAtTheDoor(home, true);
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_EQ(home->m_closed, 0);
    ASSERT_NE(home->m_pHomeInterface, nullptr);
    const auto found = g_StuffObjects.find(kFishbowl);
    ASSERT_NE(found, g_StuffObjects.end());
    qelgame::CStaticObject3D* fish = found->second->GetModel();
    ASSERT_NE(fish, nullptr);

    // Sleep: the curtain closes the home (its objects' pictures go with it) and opens the map.
    ClickInWorld(home->m_pHomeInterface->Button(CHomeInterface::kSleep), true);
    bool first = true;
    for (int i = 0; i < 400 && !(night->IsActive() && night->ScreenAlpha() >= 1.0f); ++i) {
        Device()->ClearRecords();
        Frame();
        if (!night->IsActive() || night->ScreenAlpha() <= 0.0f || !first) continue;
        first = false;
        // The night's first frame on screen: the fish comes in with the screen, not at full opacity.
        const auto draws = DrawsOf(*fish);
        ASSERT_FALSE(draws.empty()) << "the fish is drawn with its picture";
        for (const auto* d : draws) EXPECT_LT(DrawnAlpha(*d), 0.5f) << "screen alpha " << night->ScreenAlpha();
    }
    ASSERT_FALSE(first) << "the night screen never came";
    ASSERT_EQ(night->IsActive(), 1);
    EXPECT_TRUE(home->m_closed) << "the home is closed for the night";
    ASSERT_NE(fish->GetTexture(), nullptr) << "the fish's picture is loaded again for the night";
    const auto draws = DrawsOf(*fish);
    ASSERT_FALSE(draws.empty()) << "the fish is drawn with its picture";
    for (const auto* d : draws) EXPECT_NEAR(DrawnAlpha(*d), 1.0f, 0.01f) << "the night on screen: full opacity";
}

// The map is shaded by the overlay curtain while it is up, else by the night while it runs; in the
// day with the overlay at rest nothing shades it.
TEST_F(NightAfterHome, TheMapIsShadedOnlyUnderTheOverlayOrAtNight) {
    UseConsole();
    CPlace* home = PlaceOfType(1);
    ASSERT_NE(home, nullptr);
    const auto tapGrave = [&] { TapKey(qelcore::dik::GRAVE); };
    struct SRow {
        const char* what;
        std::function<void()> reach;
        bool overlayVisible, night;
        std::function<float()> shade;   // the alpha the shade is drawn at; below 0: no shade
    };
    // The night's shade under the night screen's own, one over the other.
    const auto nightShade = [&] {
        const float p = D().nightProgress;
        const float under = std::min(5.0f * std::sin(p * std::numbers::pi_v<float>), 0.65f);
        const float over = night->ShadeAlpha();
        return under + over * (1.0f - under);
    };
    const SRow rows[] = {
        {"the day, the overlay at rest", [] {}, false, false, [] { return -1.0f; }},
        {"the console up: the overlay", [&] { tapGrave(); SettleOverlay(); }, true, false, [&] { return g_pOverlayBlind->GetAlpha(); }},
        {"the night after sleeping at home",
         [&] {
             tapGrave();
             for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) Frame();
             GoInAtTheDoor(home, true);   // Ann goes in at her door
             for (int i = 0; i < 60; ++i) Frame();   // the home's buttons come in
             ASSERT_NE(home->m_pHomeInterface, nullptr);
             ClickInWorld(home->m_pHomeInterface->Button(CHomeInterface::kSleep), true);
             for (int i = 0; i < 400 && !(map->GetVisible() && D().nightProgress > 0.2f && !g_pOverlayBlind->GetVisible());
                  ++i)
                 Frame();
         },
         false, true, nightShade},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_TRUE(map->GetVisible());
        ASSERT_EQ(g_pOverlayBlind->GetVisible() != 0, row.overlayVisible);
        ASSERT_EQ(D().nightProgress > 0.0f, row.night);
        Device()->ClearRecords();
        Frame();
        float shade = -1.0f;
        for (const auto* d : rwtest::CurtainDraws(*Device(), *g_pOverlayBlind)) shade = std::max(shade, DrawnAlpha(*d));
        const float expected = row.shade();
        if (expected < 0.0f) {
            EXPECT_LT(shade, 0.0f) << "no shade drawn";
        } else {
            EXPECT_NEAR(shade, expected, 0.01f);
        }
    }
}


// Her evening rested away at home, she sets out for the bank: she turns home and the night begins
// on the map. The new day begins in the frame the night's progress passes 1, and in no frame before it.
TEST_F(NightAfterHome, TheNewDayBeginsOnlyInTheFrameTheNightPassesItsEnd) {
    ASSERT_NO_FATAL_FAILURE(WalkHomeAndGoIn());
    CPlace* home = PlaceOfType(1);
    ClickInWorld(home->m_pHomeInterface->Button(CHomeInterface::kRest), true);
    ASSERT_EQ(D().dayTimeLeft, 0.0f) << "her save's five hours rested away";
    ClickInWorld(home->m_pHomeInterface->Button(CHomeInterface::kExit), true);
    for (int i = 0; i < 400 && (!home->m_closed || g_blind->m_active); ++i) Frame();
    ASSERT_TRUE(map->GetVisible());
    CPlace* bank = PlaceOfType(26);
    ASSERT_NE(bank, nullptr);
    ClickBuilding(*bank);
    ASSERT_NE(D().dayState, CPersonage::kDayIdle) << "the click started her way";
    struct SNightRow {
        const char* what;
        bool pastTheEnd;   // the frame takes the night's progress past 1
        int frames = 0;    // frames of this row seen
    };
    SNightRow rows[] = {{"the night before its end", false}, {"the frame that passes its end", true}};
    const int lived = D().livedDays;
    for (int i = 0; i < 4000; ++i) {
        const float before = D().nightProgress;
        const int days = D().livedDays;
        const bool night = D().dayState == CPersonage::kDayNight;
        Frame();
        if (!night) continue;   // still on her way home
        SNightRow& row = rows[before + 0.15f * 0.02f > 1.0f ? 1 : 0];
        SCOPED_TRACE(row.what);
        ++row.frames;
        EXPECT_EQ(D().livedDays, row.pastTheEnd ? days + 1 : days) << "progress " << before;
        if (row.pastTheEnd || D().livedDays != days) break;
    }
    EXPECT_GT(rows[0].frames, 300) << "the night lasts 6.67 s";
    EXPECT_EQ(rows[1].frames, 1);
    EXPECT_EQ(D().livedDays, lived + 1);
}


// Sleep pressed in the home: the evening runs out only on the map, once the curtain that brought
// the map back has cleared; while the curtain still shows the home, or still opens over the map,
// the day time left stands.
TEST_F(NightAfterHome, TheEveningRunsOutOnlyOnceTheMapIsBack) {
    SleepAfterWalkingHome();
    if (HasFatalFailure()) return;
    ASSERT_EQ(D().dayState, CPersonage::kDayFallingAsleep);
    struct SEveningRow {
        const char* what;
        bool runsOut;     // the frame takes day time away
        int frames = 0;   // frames of this row seen
    };
    SEveningRow rows[] = {{"the curtain still shows the home", false},
                          {"the map back under the curtain still opening", false},
                          {"the map back and clear", true}};
    for (int i = 0; i < 400 && D().dayState == CPersonage::kDayFallingAsleep; ++i) {
        const float left = D().dayTimeLeft;
        SEveningRow& row = rows[!map->GetVisible() ? 0 : g_blind->m_opening ? 1 : 2];
        Frame();
        SCOPED_TRACE(row.what);
        ++row.frames;
        EXPECT_EQ(D().dayTimeLeft < left, row.runsOut);
    }
    for (const SEveningRow& row : rows) EXPECT_GT(row.frames, 0) << row.what;
    EXPECT_EQ(D().dayState, CPersonage::kDayNight);
}


// The night screen is drawn while it is on screen, fading, and no longer once it has faded out
// after the night: her fish, which only the night screen draws on the map, goes with it.
TEST_F(NightAfterHome, TheNightScreenIsDrawnOnlyUntilItHasFadedOut) {
    SleepAfterWalkingHome();
    if (HasFatalFailure()) return;
    const auto found = g_StuffObjects.find(kFishbowl);
    ASSERT_NE(found, g_StuffObjects.end());
    const qelgame::CStaticObject3D* fish = found->second->GetModel();
    ASSERT_NE(fish, nullptr);
    struct SNightScreenRow {
        const char* what;
        std::function<bool()> reached;   // frames run until it holds
        bool drawn;
    };
    const SNightScreenRow rows[] = {
        {"the night on screen", [&] { return night->IsActive() && night->ScreenAlpha() >= 1.0f; }, true},
        {"the night over, its screen faded out",
         [&] { return !night->IsActive() && night->ScreenAlpha() <= 0.0f && D().dayState == CPersonage::kDayIdle; },
         false},
    };
    for (const SNightScreenRow& row : rows) {
        SCOPED_TRACE(row.what);
        for (int i = 0; i < 3000 && !row.reached(); ++i) Frame();
        ASSERT_TRUE(row.reached());
        Device()->ClearRecords();
        Frame();
        EXPECT_EQ(!DrawsOf(*fish).empty(), row.drawn);
    }
}

} // namespace city_test
