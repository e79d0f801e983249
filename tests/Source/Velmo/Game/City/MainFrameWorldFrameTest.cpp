// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's gates on the world's own frame: the keyword box that a closed
// entry leaves up, the Ctrl+L shortcut, the way-point markers the map never
// shows on its own, the tutorial's hint about her home, which waits for her
// third day and for the network in the curtain, the message icons of an
// unseen career chapter, the city's fast pace while she sleeps, a saucer that
// flies once, and the storm cloud, which crosses only in a shower. Each state
// is reached as the player reaches it: keys, the mouse, a kept save, the
// home's SLEEP, the network's buttons.
#include "CityMapFixture.h"

#include <algorithm>
#include <functional>

#include "HomeInterface.h"
#include "OutcomeScreens.h"
#include "Pacebook.h"
#include "TutorialHints.h"
#include "YouLoseScreen.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Texture.h"
#include "qelgame/GUIButton.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class MapWorldFrame : public CityMapOpen {
protected:
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // How many draws of the last frame used the model's picture.
    int DrawsOf(const qelgame::CStaticObject3D* model) {
        if (!model || !model->GetTexture(0)) return -1;
        const uint32_t picture = model->GetTexture(0)->Handle();
        const auto& draws = Device().Draws();
        return static_cast<int>(
            std::count_if(draws.begin(), draws.end(), [&](const auto& d) { return d.state.texture == picture; }));
    }
    // A save of tests/data by its path there, loaded as the main menu's Play loads it.
    void LoadKeptSave(const char* relative) {
        const fs::path save = fs::path(RW_SOURCE_DIR) / "tests" / "data" / relative;
        ASSERT_EQ(person->LoadFromFile(save.wstring(), map->Graph().Count()), 1);
        person->Load();
        person->Update(0.0f, nullptr);
    }
    // A world frame and its render, the device's records of it kept.
    void DrawnFrame() {
        Device().ClearRecords();
        WorldFrame(true);
    }
};

// The keyword box is the map's: while the entry is open the map leaves it up; Enter pressed again
// before the screen has dimmed closes the entry with the box still up, and the map's next frame
// hides it.
TEST_F(MapWorldFrame, TheMapHidesTheKeywordBoxOnlyOnceItsEntryIsClosed) {
    UseConsole();
    CVelmo::InitCheatCommands();
    qelgame::CGUIBaseObject* box = map->m_cheats.m_pCheatBox;
    ASSERT_NE(box, nullptr);
    struct SKeywordBoxRow {
        const char* what;
        bool entryOpen, boxUp;   // after Enter and the map's frame that follows it
    };
    const SKeywordBoxRow rows[] = {{"Enter: the entry opens over the dimming map", true, true},
                                   {"Enter again before the map is dim: the entry closes", false, false}};
    for (const SKeywordBoxRow& row : rows) {
        SCOPED_TRACE(row.what);
        Key(0x1C, true);
        WorldFrame();
        ASSERT_EQ(g_CheatBoxOpen != 0, row.entryOpen);
        ASSERT_TRUE(box->GetVisible()) << "the box is up at the end of the frame of the press";
        ASSERT_LT(g_pOverlayBlind->m_alpha, g_pOverlayBlind->m_targetAlpha) << "the map is not dim yet";
        Key(0x1C, false);
        WorldFrame();
        EXPECT_EQ(box->GetVisible() != 0, row.boxUp);
    }
}

// Ctrl+L, the developer's way to the level's lost screen, works only with the cheat configuration
// and while the keyword box is closed.
TEST_F(MapWorldFrame, CtrlLOpensTheLostScreenOnlyWithTheCheatConfigurationAndTheKeywordBoxClosed) {
    COutcomeScreens::Defer(core.get());
    struct SOutcomeScreensScope {
        ~SOutcomeScreensScope() { COutcomeScreens::Delete(); }
    } outcomeScreens;
    const auto tapEnter = [&] {
        Key(0x1C, true);
        WorldFrame();
        Key(0x1C, false);
        WorldFrame();
    };
    struct SShortcutRow {
        const char* what;
        std::function<void()> reach;   // from the row before
        bool opens;
    };
    const SShortcutRow rows[] = {
        {"the shipped configuration", [] {}, false},
        {"the cheat configuration, the keyword box opened by Enter",
         [&] {
             UseConsole();
             CVelmo::InitCheatCommands();
             tapEnter();
             SettleOverlay();
             ASSERT_EQ(g_CheatBoxOpen, 1);
         },
         false},
        {"the keyword box closed by Enter",
         [&] {
             tapEnter();
             ASSERT_EQ(g_CheatBoxOpen, 0);
             for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) WorldFrame();
         },
         true},
    };
    for (const SShortcutRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_FALSE(g_blind->m_active);
        Key(qelcore::dik::LCONTROL, true);
        WorldFrame();
        Key(qelcore::dik::L, true);
        WorldFrame();
        Key(qelcore::dik::L, false);
        Key(qelcore::dik::LCONTROL, false);
        EXPECT_EQ(g_blind->m_active != 0, row.opens);
        for (int i = 0; i < 300 && g_blind->m_active; ++i) WorldFrame();
        EXPECT_EQ(g_pYouLoseScreen && g_pYouLoseScreen->GetVisible(), row.opens);
    }
}

// Nothing the game does shows the way points on the map (the way editor draws its own): the map's
// frames draw none of their markers.
TEST_F(MapWorldFrame, TheMapDrawsNoWayPointMarkers) {
    ASSERT_GT(map->Graph().Count(), 0);
    const qelgame::CStaticObject3D* marker = map->m_ways.m_pWayMarker;
    ASSERT_NE(marker, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        DrawnFrame();
        EXPECT_EQ(DrawsOf(marker), 0);
    }
}

// A kept save loaded as the main menu's Play loads it, on the map with the night screen, the home,
// the social network and the tutorial's hints as the game makes them.
class MapKeptSave : public MapWorldFrame {
protected:
    void SetUp() override {
        MapWorldFrame::SetUp();
        CVelmo::InitRequirementNames();
        UseNetwork();
        UseTutorialHints();
        UseHomes();
        UseNight();
    }
    // In at her door, SLEEP, and world frames until her night is about to end.
    void SleepUntilWaking() {
        GoToBed();
        for (int i = 0; i < 5000 && !(D().dayState == CPersonage::kDayNight && D().nightProgress > 0.985f); ++i)
            WorldFrame();
        ASSERT_EQ(D().dayState, CPersonage::kDayNight);
    }
    // In at her door and SLEEP: the curtain takes her back to the map.
    void GoToBed() {
        CPlace* home = PlaceOfType(D().homeType);
        ASSERT_NE(home, nullptr);
        MoveTo(home->GetPosition().x, home->GetPosition().z);
        WorldFrame();
        Button(0, true);
        WorldFrame();
        Button(0, false);
        for (int i = 0; i < 3000 && !(home->m_pHomeInterface && home->m_pHomeInterface->GetVisible() && !g_blind->m_active);
             ++i)
            WorldFrame();
        ASSERT_TRUE(home->m_pHomeInterface && home->m_pHomeInterface->GetVisible()) << "she is not home";
        for (int i = 0; i < 100; ++i) WorldFrame();   // the panel slides in
        ClickInWorld(home->m_pHomeInterface->Button(CHomeInterface::kSleep));
    }
    // World frames until the curtain rests over the map or the network; whether the tutorial's hint
    // came up in any of them while the map ran.
    bool UntilTheCurtainRests() {
        bool hint = false;
        for (int i = 0; i < 600 && (g_blind->m_active || D().dayState != CPersonage::kDayIdle ||
                                    !(map->GetVisible() || g_pPacebook->GetVisible()));
             ++i) {
            const bool mapRan = map->GetVisible() != 0;
            WorldFrame();
            hint = hint || (mapRan && g_TutorialHints.IsBusy());
        }
        return hint;
    }
    // The network's way back to the map, then frames on the map; whether the hint came up.
    bool BackToTheMap() {
        ClickInWorld(g_pPacebook->GetChild(L"BMap"));
        UntilTheCurtainRests();
        for (int i = 0; i < 5; ++i) WorldFrame();
        return g_TutorialHints.IsBusy() != 0;
    }
};

// Ann's home hint comes on the map from her third day on, and not while the network is on its way in
// the curtain: pressed just as she wakes on that day, the network takes her first, and the hint
// comes when she is back on the map.
TEST_F(MapKeptSave, TheHomesHintWaitsForHerThirdDayAndForTheNetworkInTheCurtain) {
    LoadKeptSave("saves/first-day/VelmoSaves/Ann.vlm");   // her first days: the tutorial at its step 17
    ASSERT_EQ(D().tutorialStep, 17);
    ASSERT_EQ(Fields().SocialNetworkButton(), 1);
    qelgame::CGUIBaseObject* network = map->m_hud.m_pBPacebook;
    ASSERT_NE(network, nullptr);
    struct SHomeHintRow {
        const char* what;
        std::function<bool()> play;   // from the row before; whether the hint came up on the way
        int dayCounter;
        bool networkUp, hint;
    };
    const SHomeHintRow rows[] = {
        {"the day of her save",
         [&] {
             for (int i = 0; i < 5; ++i) WorldFrame();
             return g_TutorialHints.IsBusy() != 0;
         },
         1, false, false},
        {"the morning after, her third lived day, opens the network's news",
         [&] {
             SleepUntilWaking();
             return UntilTheCurtainRests();
         },
         2, true, false},
        {"back on the map that day", [&] { return BackToTheMap(); }, 2, false, false},
        {"the next night: the network pressed as she wakes",
         [&] {
             SleepUntilWaking();
             float l = 0, b = 0, r = 0, t = 0;
             EXPECT_TRUE(network->GetRect(l, b, r, t));
             MoveTo((l + r) / 2, (b + t) / 2);
             WorldFrame();
             Button(0, true);
             WorldFrame();
             Button(0, false);
             return UntilTheCurtainRests();
         },
         3, true, false},
        {"back on the map from the network", [&] { return BackToTheMap(); }, 3, false, true},
    };
    for (const SHomeHintRow& row : rows) {
        SCOPED_TRACE(row.what);
        const bool hint = row.play();
        ASSERT_EQ(D().daysCounter, row.dayCounter);
        ASSERT_EQ(g_pPacebook->GetVisible() != 0, row.networkUp);
        EXPECT_EQ(hint, row.hint);
        EXPECT_EQ(D().tutorialStep, row.hint ? 18 : 17);
    }
}

// The two message icons blink over the game panel while her career has a chapter the network has not
// shown her; once the network's button has shown it, the map draws them no more.
TEST_F(MapKeptSave, TheMessageIconsBlinkOnlyWhileACareerChapterIsUnseen) {
    LoadKeptSave("playthrough/level03.vlm");   // her first career chapter reached, never looked at
    ASSERT_GT(Fields().CareerChapter(), Fields().CareerChapterShown());
    const CMapHud& hud = map->m_hud;
    ASSERT_TRUE(hud.m_pMessageIcon && hud.m_pMessageNote);
    struct SMessageIconRow {
        const char* what;
        std::function<void()> play;
        bool drawn;
    };
    const SMessageIconRow rows[] = {
        {"the chapter not seen yet", [] {}, true},
        {"the network's button pressed, then its way back to the map",
         [&] {
             ClickInWorld(hud.m_pBPacebook);
             for (int i = 0; i < 300 && (g_blind->m_active || !g_pPacebook->GetVisible()); ++i) WorldFrame();
             ASSERT_TRUE(g_pPacebook->GetVisible());
             ClickInWorld(g_pPacebook->GetChild(L"BMap"));
             for (int i = 0; i < 300 && (g_blind->m_active || !map->GetVisible()); ++i) WorldFrame();
             ASSERT_TRUE(map->GetVisible());
         },
         false},
    };
    for (const SMessageIconRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.play();
        // A whole blink (its phase runs at 5 a second) drawn frame by frame.
        int icon = 0, note = 0;
        for (int frame = 0; frame < 70; ++frame) {
            DrawnFrame();
            icon += DrawsOf(hud.m_pMessageIcon);
            note += DrawsOf(hud.m_pMessageNote);
        }
        EXPECT_EQ(icon > 0, row.drawn);
        EXPECT_EQ(note > 0, row.drawn);
    }
}

// The city runs fast from her SLEEP to the end of her night: the clouds drift twenty times as far
// a frame (the traffic with them) while she falls asleep and sleeps, and at the day's pace by day.
TEST_F(MapKeptSave, TheCityRunsFastFromHerSleepToTheEndOfHerNight) {
    LoadKeptSave("saves/first-day/VelmoSaves/Ann.vlm");
    qelgame::CStaticObject3D* cloud = map->m_sky.m_clouds.front();
    ASSERT_NE(cloud, nullptr);
    struct SCityPaceRow {
        const char* what;
        std::function<void()> play;
        float cloudsPerSecond;
    };
    const SCityPaceRow rows[] = {
        {"her day on the map", [] {}, 3.5f},
        {"falling asleep after SLEEP",
         [&] {
             GoToBed();
             for (int i = 0; i < 300 && (g_blind->m_active || !map->GetVisible()); ++i) WorldFrame();
             ASSERT_EQ(D().dayState, CPersonage::kDayFallingAsleep);
         },
         70.0f},
        {"her night",
         [&] {
             for (int i = 0; i < 3000 && !(D().dayState == CPersonage::kDayNight && D().nightProgress > 0.5f); ++i)
                 WorldFrame();
             ASSERT_EQ(D().dayState, CPersonage::kDayNight);
         },
         70.0f},
        {"the morning on the map",
         [&] {
             for (int i = 0; i < 3000 && D().dayState != CPersonage::kDayIdle; ++i) WorldFrame();
             ASSERT_EQ(D().dayState, CPersonage::kDayIdle);
             for (int i = 0; i < 300 && (g_blind->m_active || !map->GetVisible()); ++i) WorldFrame();
             if (g_pPacebook->GetVisible()) BackToTheMap();   // the third day's news
             ASSERT_TRUE(map->GetVisible());
         },
         3.5f},
    };
    for (const SCityPaceRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.play();
        WorldFrame();   // the clouds go at the pace of the frame before
        float x = cloud->GetPosition3D().x;
        if (x > 500.0f) {   // clear of the wrap at 600
            for (int i = 0; i < 2000 && cloud->GetPosition3D().x > 0.0f; ++i) WorldFrame();
            x = cloud->GetPosition3D().x;
        }
        WorldFrame();
        EXPECT_NEAR(cloud->GetPosition3D().x - x, row.cloudsPerSecond * 0.02f, 0.001f);
    }
}

// A saucer flies once per player: the map's frame runs only the countdown of one that has not flown,
// and when it runs out the flight starts once.
TEST_F(MapWorldFrame, ASaucerCountsDownAndFliesOnlyUntilItHasFlown) {
    LoadKeptSave("playthrough/level05.vlm");   // the first saucer flown, the second on its way
    ASSERT_EQ(D().mapEventsDone[0], 1);
    ASSERT_EQ(D().mapEventsDone[1], 0);
    const CMapUfos& ufos = map->m_movers.m_ufos;
    struct SSaucerRow {
        const char* what;
        std::function<void()> play;
        bool secondFlown;
    };
    const SSaucerRow rows[] = {
        {"the day of the save", [] {}, false},
        {"the second's countdown run out",
         [&] {
             for (int i = 0; i < 20000 && !D().mapEventsDone[1]; ++i) {
                 NextInput(0.05f);
                 CVelmo::Update(0.05f, cursor.get());
             }
             ASSERT_EQ(D().mapEventsDone[1], 1);
             ASSERT_TRUE(ufos.Flying(1)) << "its flight starts";
         },
         true},
    };
    for (const SSaucerRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.play();
        ASSERT_TRUE(map->GetVisible());
        const float first = D().mapEventTimer[0], second = D().mapEventTimer[1];
        for (int i = 0; i < 10; ++i) WorldFrame();
        EXPECT_FLOAT_EQ(D().mapEventTimer[0], first) << "a flown saucer's countdown stays";
        if (row.secondFlown) {
            EXPECT_FLOAT_EQ(D().mapEventTimer[1], second);
        } else {
            EXPECT_NEAR(D().mapEventTimer[1], second - 10 * 0.02f, 0.001f);
        }
        EXPECT_EQ(ufos.Flying(0), false) << "the first never flies again";
    }
}

// The storm cloud crosses the map only while a shower runs: the first begins at once, and in the dry
// spell after it the cloud stands where the shower left it.
TEST_F(MapWorldFrame, TheStormCloudCrossesOnlyWhileItRains) {
    const qelgame::CStaticObject3D* cloud = map->m_weather.m_pStormCloud;
    ASSERT_NE(cloud, nullptr);
    struct SShowerRow {
        const char* what;
        std::function<void()> play;
        bool crosses;
    };
    const SShowerRow rows[] = {
        {"the shower a new game begins with", [] {}, true},
        {"the dry spell after it",
         [&] {
             for (int i = 0; i < 20000 && map->m_weather.m_rainTimer > 0.0f; ++i) {
                 NextInput(0.05f);
                 CVelmo::Update(0.05f, cursor.get());
             }
             ASSERT_LT(map->m_weather.m_rainTimer, 0.0f);
         },
         false},
    };
    for (const SShowerRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.play();
        WorldFrame();
        const float x = cloud->GetPosition3D().x;
        WorldFrame();
        EXPECT_EQ(cloud->GetPosition3D().x != x, row.crosses);
    }
}

} // namespace city_test
