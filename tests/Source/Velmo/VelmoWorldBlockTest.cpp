// SPDX-License-Identifier: GPL-3.0-or-later
// The world update and render with the map shown: the map's own frame, the
// places and the character, the depth order; the way editor's block; the
// keyword box typed on the map. The gates of the chain as rows: the console
// over a message box, the level's outcome, the end of the game and a career's
// final screen over a message box, the curtains opening over the map, the network's
// button, and the keyword box and the console over another screen.
#include "CityMapFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "BarRubber.h"
#include "CityWayEditor.h"
#include "Console.h"
#include "Effect/ParticleEffect.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "FriendCard.h"
#include "KeptSave.h"
#include "Game.h"
#include "LevelTasks.h"
#include "ModuleEffects.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "OutcomeScreens.h"
#include "Pacebook.h"
#include "SimpleFrameAnim.h"
#include "TutorialHints.h"
#include "TutorialPlay.h"
#include "TabCareer.h"
#include "TabFriends.h"
#include "VelmoEndings.h"
#include "YouLoseScreen.h"
#include "WipeMark.h"
#include "YouWinScreen.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIEditBox.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class WorldBlock : public CityMapOpen {
protected:
    // A save of the scripted player's, loaded as Play loads it.
    void PlaySave(const char* relative) {
        ASSERT_EQ(rwtest::PlayKeptSave(*person, relative, map->Graph().Count()), 1);
    }
};

TEST_F(WorldBlock, TheMapsFrameRunsWithThePlacesAndTheCharacterAndSortsTheMap) {
    qelgame::CStaticObject3D* cloud = map->m_sky.m_clouds.front();
    const float x = cloud->GetPosition3D().x;
    PlaySave("playthrough/level04.vlm");   // level 4 has opened the bank
    MoveTo(PlaceOfType(26)->GetPosition().x, PlaceOfType(26)->GetPosition().z);
    NextInput();
    EXPECT_EQ(CVelmo::Update(0.1f, cursor.get()), 1);
    EXPECT_NE(cloud->GetPosition3D().x, x);                       // the map's own frame
    EXPECT_EQ(PlaceOfType(26)->m_hovered, 1);                      // the places'
    EXPECT_EQ(g_MapDrawOrder.size(), g_MapObjects.size());         // the depth order
    EXPECT_EQ(CVelmo::Render(), 1);
}

// An airplane crossing the top of the map flies under the HUD: every draw of the planes comes before
// the HUD's panel and bars, and none of the HUD's draws is tested against a depth the planes wrote.
TEST_F(WorldBlock, TheAirplanesAreDrawnUnderTheHud) {
    person->Load();
    ASSERT_TRUE(person->m_pPanelModel && person->m_pDayTimeBar && person->m_pDayTimeBar->m_background);
    const qelmath::Vec3 hud = person->m_pDayTimeBar->m_background->GetPosition3D();
    std::vector<uint32_t> planes;
    for (CMapTraffic::EVehicle which : {CMapTraffic::kAirplane1, CMapTraffic::kAirplane2}) {
        CMoveOnCurveFrameAnimObj* plane = map->m_movers.m_traffic.Vehicle(which);
        ASSERT_TRUE(plane && plane->GetFrameAnim());
        plane->StartMoving();
        plane->Update(0.1f, nullptr);
        plane->GetFrameAnim()->SetPosition3D(hud);   // over the day-time bar
        ASSERT_NE(plane->GetFrameAnim()->CurrentFrame(), nullptr);
        planes.push_back(plane->GetFrameAnim()->CurrentFrame()->GetTexture(0)->Handle());
    }
    const uint32_t panel = person->m_pPanelModel->GetTexture(0)->Handle();
    ASSERT_EQ(std::count(planes.begin(), planes.end(), panel), 0) << "told apart by their textures";
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    dev->ClearRecords();
    ASSERT_EQ(CVelmo::Render(), 1);
    int lastPlane = -1, firstHud = -1;
    bool planeWroteDepth = false;
    for (size_t i = 0; i < dev->Draws().size(); ++i) {
        const auto& draw = dev->Draws()[i];
        if (std::count(planes.begin(), planes.end(), draw.state.texture) > 0) {
            lastPlane = static_cast<int>(i);
            planeWroteDepth = planeWroteDepth || draw.state.depthWrite;
        }
        if (draw.state.texture == panel && firstHud < 0) firstHud = static_cast<int>(i);
    }
    ASSERT_GE(lastPlane, 0) << "the planes are drawn";
    ASSERT_GE(firstHud, 0) << "the HUD is drawn";
    EXPECT_LT(lastPlane, firstHud);
    EXPECT_FALSE(planeWroteDepth);
}

// The map's objects are drawn only while the depth order counts every one of them: a render before
// the map's first update (the order still empty) draws none, the render after it draws them.
TEST_F(WorldBlock, TheMapsObjectsAreDrawnOnlyWhenTheDepthOrderCountsThemAll) {
    // A piece of scenery only the draw pass draws.
    uint32_t scenery = 0;
    for (qelgame::CBaseObject* object : g_MapObjects) {
        auto* model = object && typeid(*object) == typeid(qelgame::CStaticObject3D)
                          ? static_cast<qelgame::CStaticObject3D*>(object) : nullptr;
        if (model && model->GetVisible() && model->GetTexture(0)) {
            scenery = model->GetTexture(0)->Handle();
            break;
        }
    }
    ASSERT_NE(scenery, 0u);
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    struct SRow {
        const char* what;
        int updates;
        bool countsDiffer, drawn;
    };
    for (const SRow& row : {SRow{"before the map's first update", 0, true, false}, SRow{"after it", 1, false, true}}) {
        SCOPED_TRACE(row.what);
        for (int i = 0; i < row.updates; ++i) WorldFrame();
        ASSERT_EQ(g_MapDrawOrder.size() != g_MapObjects.size(), row.countsDiffer);
        dev->ClearRecords();
        CVelmo::Render();
        const auto& draws = dev->Draws();
        const bool drawn = std::any_of(draws.begin(), draws.end(), [&](const auto& d) { return d.state.texture == scenery; });
        EXPECT_EQ(drawn, row.drawn);
    }
}

// The buildings a new level opens are shown whole on the map one after another, each with its
// firework and its sound, by the map's own frame.
TEST_F(WorldBlock, TheBuildingsALevelOpensAreShownOneByOneEachWithAFirework) {
    ASSERT_EQ(CModuleEffects::Load([] { return 1; }), 1);
    ASSERT_NE(g_ModuleEffects[kFxProsto1], nullptr);
    g_FireworksTimer = 0.0f;
    // Her save written as she won level 2: level 3 has opened its buildings, not yet shown on the map.
    PlaySave("playthrough/level03.vlm");
    const int types[] = {11, 21, 28};
    for (int type : types) ASSERT_EQ(Fields().PlaceShown(type), 0) << type;
    int shownAt[3] = {-1, -1, -1};
    for (int frame = 0; frame < 40; ++frame) {
        CVelmo::Update(0.1f, cursor.get());
        for (int k = 0; k < 3; ++k) {
            if (shownAt[k] >= 0 || !Fields().PlaceShown(types[k])) continue;
            shownAt[k] = frame;
            // Its firework plays over the building among the map's effects.
            ASSERT_FALSE(map->m_effects.m_effects.empty());
            const qelmath::Vec3 at = map->m_effects.m_effects.back()->GetPosition3D();
            EXPECT_FLOAT_EQ(at.x, PlaceOfType(types[k])->GetPosition().x);
            EXPECT_FLOAT_EQ(at.z, PlaceOfType(types[k])->GetPosition().z);
        }
    }
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(types[k]);
        ASSERT_GE(shownAt[k], 0);
        if (k > 0) {
            EXPECT_GE(shownAt[k] - shownAt[k - 1], 8);   // 0.9 s apart
        }
    }
    CModuleEffects::Release();
}

// The statistics console, toggled by the grave key, takes the frame from everything under it (the
// map, a queued message box) while the frame's tail still runs; closing it lifts the overlay, and
// the places and the character wait until that curtain has opened.
TEST_F(WorldBlock, TheConsoleTakesTheFrameAndTheMapWaitsWhileItsCurtainOpens) {
    CConsole& console = UseConsole();
    qelgame::CStaticObject3D* cloud = map->m_sky.m_clouds.front();
    CPlace* place = PlaceOfType(26);
    PlaySave("playthrough/level04.vlm");   // the bank open
    CMessageBox* box = nullptr;
    const auto tapGrave = [&] { TapKey(qelcore::dik::GRAVE); };
    struct SRow {
        const char* what;
        std::function<void()> reach;   // what the player does, from the row before
        bool console, mapFrame, placesAndCharacter, boxFades;
    };
    const SRow rows[] = {
        {"the console up over a queued message box",
         [&] {
             tapGrave();
             ShowMessageText(L"Title", L"Text");
             box = MessageBoxQueue().front();
         },
         true, false, false, false},
        {"the console down: the message box takes the frame",
         [&] {
             tapGrave();
             SettleOverlay();
         },
         false, false, false, true},
        {"the box answered, the console up and down: the overlay opens over the map",
         [&] {
             for (int i = 0; i < 100 && box->GetAlpha() != 1.0f; ++i) WorldFrame();
             ClickInWorld(box->GetChild(L"BOk"));
             for (int i = 0; i < 100 && (!MessageBoxQueue().empty() || g_pOverlayBlind->m_active); ++i) WorldFrame();
             tapGrave();
             SettleOverlay();
             tapGrave();
             ASSERT_EQ(g_pOverlayBlind->m_opening, 1);
         },
         false, true, false, false},
        {"the overlay clear",
         [&] {
             for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) WorldFrame();
         },
         false, true, true, false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        MoveTo(0.0f, 370.0f);
        row.reach();
        ASSERT_EQ(console.GetVisible() != 0, row.console);
        place->m_hovered = 0;
        MoveTo(place->GetPosition().x, place->GetPosition().z);
        const float x = cloud->GetPosition3D().x;
        const float alpha = box && !MessageBoxQueue().empty() ? box->GetAlpha() : -1.0f;
        const float played = D().playedTime;
        WorldFrame();
        EXPECT_EQ(cloud->GetPosition3D().x != x, row.mapFrame);
        EXPECT_EQ(place->m_hovered == 1, row.placesAndCharacter);
        if (alpha >= 0.0f) {
            EXPECT_EQ(box->GetAlpha() != alpha, row.boxFades);
        }
        EXPECT_FLOAT_EQ(D().playedTime, played + 0.02f) << "the played time runs under every screen";
    }
}

// The map's network button: pressed only while the player has it and the curtain is at rest; the
// way back from the network opens the map under the curtain, and the places and the character wait
// until it has cleared.
// The social network made and loaded as the game's start makes it, over the map.
class WorldBlockNetwork : public WorldBlock {
protected:
    void SetUp() override {
        WorldBlock::SetUp();
        UseNetwork();
    }
    // Frames until the network is up and the curtain at rest.
    void UntilNetworkIsOpen() {
        for (int i = 0; i < 200 && (!g_pPacebook->GetVisible() || g_blind->m_active); ++i) WorldFrame();
        ASSERT_TRUE(g_pPacebook->GetVisible());
    }
};

TEST_F(WorldBlockNetwork, TheNetworkButtonWaitsForItsSwitchAndAnIdleCurtainAndTheMapForTheCurtainBack) {
    CPacebook& network = *g_pPacebook;
    CPlace* place = PlaceOfType(26);
    struct SRow {
        const char* what;
        std::function<void()> reach;   // from the row before, as the player goes
        bool pressOpens;                // the press starts a run to the network and shows the chapter
    };
    const SRow pressRows[] = {
        {"a new character: the tutorial has not given her the button", [] {}, false},
        {"her save with the button, whose career chapter the network has not shown yet; the curtain runs the news",
         [&] {
             PlaySave("playthrough/level04.vlm");   // the bank open, chapter 0 not yet shown
             ASSERT_GT(Fields().CareerChapter(), Fields().CareerChapterShown());
             CVelmo::ShowPacebookNews(nullptr);
             WorldFrame();
             ASSERT_GT(g_blind->m_alpha, 0.0f);
         },
         false},
    };
    for (const SRow& row : pressRows) {
        SCOPED_TRACE(row.what);
        row.reach();
        const bool running = g_blind->m_active != 0;
        ClickInWorld(map->m_hud.m_pBPacebook);
        EXPECT_EQ(Fields().CareerChapterShown() == 0, row.pressOpens);
        if (!running) {
            EXPECT_EQ(g_blind->m_active != 0, row.pressOpens);
        }
    }
    UntilNetworkIsOpen();
    // The press during the news' run left the network as the news opens it: on its tasks tab.
    EXPECT_EQ(network.GetCurrentTab(), CPacebook::kTabTasks);
    // Back to the map through the network's own button: the map opens under the curtain.
    ClickInWorld(network.GetChild(L"BMap"));
    for (int i = 0; i < 200 && !(map->GetVisible() && g_blind->m_opening); ++i) WorldFrame();
    ASSERT_TRUE(map->GetVisible());
    struct SWaitRow {
        const char* what;
        bool opening, placesAndCharacter;
    };
    for (const SWaitRow& row : {SWaitRow{"the curtain opening over the map", true, false},
                                SWaitRow{"the curtain clear", false, true}}) {
        SCOPED_TRACE(row.what);
        for (int i = 0; i < 200 && (g_blind->m_opening != 0) != row.opening; ++i) WorldFrame();
        ASSERT_EQ(g_blind->m_opening != 0, row.opening);
        place->m_hovered = 0;
        MoveTo(place->GetPosition().x, place->GetPosition().z);
        WorldFrame();
        EXPECT_EQ(place->m_hovered == 1, row.placesAndCharacter);
        MoveTo(0.0f, 370.0f);
    }
    // At rest, with the button: the press opens the network on the chapter not shown yet.
    ClickInWorld(map->m_hud.m_pBPacebook);
    EXPECT_EQ(Fields().CareerChapterShown(), 0);
    UntilNetworkIsOpen();
    EXPECT_EQ(network.GetCurrentTab(), CPacebook::kTabCareer);
}

// On the friends tab a known friend's face fades in over the card facing the player and stops once
// it is whole (the fade has no clamp of its own).
TEST_F(WorldBlockNetwork, AFriendsFaceFadesInOnlyUntilItIsWhole) {
    PlaySave("playthrough/level10.vlm");   // the friend facing the player first is the one of her level
    ClickInWorld(map->m_hud.m_pBPacebook);
    UntilNetworkIsOpen();
    ClickInWorld(g_pPacebook->TabButton(CPacebook::kTabFriends));
    ASSERT_EQ(g_pPacebook->GetCurrentTab(), CPacebook::kTabFriends);
    const auto facing = [] {
        for (CFriendCard* card : g_FriendCards)
            if (card->Overlay() && std::fabs(card->GetPhase() - 0.5f) < 0.01f &&
                (card->GetState() == CFriendCard::kMet || card->GetState() == CFriendCard::kCurrent))
                return card;
        return static_cast<CFriendCard*>(nullptr);
    };
    for (int i = 0; i < 300 && !facing(); ++i) WorldFrame();
    CFriendCard* card = facing();
    ASSERT_NE(card, nullptr) << "a known friend faces the player";
    struct SRow {
        const char* what;
        int frames;
        bool rising;
    };
    for (const SRow& row : {SRow{"fading in", 0, true}, SRow{"whole", 60, false}}) {
        SCOPED_TRACE(row.what);
        for (int i = 0; i < row.frames; ++i) WorldFrame();
        ASSERT_EQ(facing(), card);
        const float alpha = card->Overlay()->GetAlpha();
        WorldFrame();
        EXPECT_EQ(card->Overlay()->GetAlpha() > alpha, row.rising);
        EXPECT_LT(card->Overlay()->GetAlpha(), 1.0f + 6.0f * 0.02f + 1e-4f);
    }
}

// The network's opening finds the tailor's card reached (she is an expert tailor): its tick wipes in
// over the frames that follow, a second long, while the tick of a card not reached stays where it is.
TEST_F(WorldBlockNetwork, AReachedCardsTickWipesInOverASecondWhileAnUnreachedCardsStaysHidden) {
    CVelmo::InitRequirementNames();   // as the game's start does
    PlaySave("playthrough/level03.vlm");   // the first career chapter reached, not yet shown
    ASSERT_LT(person->SetFlagByName(L"ExpertTailor"), 1000);
    CTabCareer* career = g_pPacebook->CareerTab();
    ASSERT_NE(career, nullptr);
    struct SCareerTickRow {
        const char* what;
        int branch;
        bool reached;
    };
    const SCareerTickRow rows[] = {{"the tailor's card", 3, true}, {"the first branch's card", 0, false}};
    ClickInWorld(map->m_hud.m_pBPacebook);
    std::vector<std::vector<float>> traces(std::size(rows));
    for (int i = 0; i < 150; ++i) {
        WorldFrame();
        for (size_t r = 0; r < std::size(rows); ++r) {
            CWipeMark* tick = career->Card(0, rows[r].branch).TickMark();
            ASSERT_NE(tick, nullptr);
            traces[r].push_back(tick->Progress());
        }
    }
    ASSERT_TRUE(g_pPacebook->GetVisible());
    EXPECT_EQ(g_pPacebook->GetCurrentTab(), CPacebook::kTabCareer);
    for (size_t r = 0; r < std::size(rows); ++r) {
        SCOPED_TRACE(rows[r].what);
        const std::vector<float>& trace = traces[r];
        EXPECT_EQ(career->Card(0, rows[r].branch).m_done, rows[r].reached ? 1 : 0);
        if (!rows[r].reached) {
            EXPECT_EQ(*std::max_element(trace.begin(), trace.end()), 0.0f) << "an unreached card's tick runs";
            continue;
        }
        const auto first = std::find_if(trace.begin(), trace.end(), [](float p) { return p > 0.0f; });
        ASSERT_NE(first, trace.end()) << "the tick never started";
        EXPECT_LT(*first, 0.05f) << "the tick stood whole at once";
        // Started when the network opens; it runs once the curtain hands the frame to the network.
        const auto rising = std::find_if(first, trace.end(), [&](float p) { return p > *first; });
        ASSERT_NE(rising, trace.end()) << "the tick never ran";
        const auto whole = std::find(rising, trace.end(), 1.0f);
        ASSERT_NE(whole, trace.end()) << "the tick never finished";
        // One second of 0.02 s frames, rising every frame on the way.
        EXPECT_NEAR(static_cast<float>(whole - rising), 49.0f, 1.0f);
        EXPECT_TRUE(std::all_of(first, rising, [&](float p) { return p == *first; })) << "it went back";
        EXPECT_EQ(std::adjacent_find(rising - 1, whole + 1, std::greater_equal<float>()), whole + 1)
            << "the wipe stood still or went back";
        EXPECT_TRUE(std::all_of(whole, trace.end(), [](float p) { return p == 1.0f; }));
    }
}

// Over another screen than the map, the frame's tail types into the keyword box and draws it only
// while the box is open, and draws the console only while it is up.
TEST_F(WorldBlockNetwork, OverTheNetworkTheKeywordBoxAndTheConsoleAreTheFramesOnlyWhileOpen) {
    UseConsole();
    CVelmo::InitCheatCommands();
    PlaySave("playthrough/level04.vlm");   // her network button given
    ClickInWorld(map->m_hud.m_pBPacebook);
    UntilNetworkIsOpen();
    ASSERT_FALSE(map->GetVisible());
    auto* box = dynamic_cast<qelgame::CGUIEditBox*>(map->m_cheats.m_pCheatBox);
    ASSERT_NE(box, nullptr);
    struct SRow {
        const char* what;
        std::function<void()> reach;
        bool boxTakesTyping, boxDrawn, consoleDrawn;
    };
    const SRow rows[] = {
        {"nothing open", [] {}, false, false, false},
        {"the keyword box opened by Enter",
         [&] {
             TapKey(qelcore::dik::RETURN);
             SettleOverlay();
         },
         true, true, false},
        {"the box run by Enter, the console up",
         [&] {
             TapKey(qelcore::dik::RETURN);
             for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) WorldFrame();
             TapKey(qelcore::dik::GRAVE);
             SettleOverlay();
         },
         false, false, true},
    };
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_TRUE(g_pPacebook->GetVisible());
        const std::wstring before = box->GetText();
        core->GetInput()->OnText(L"mo");
        WorldFrame();
        EXPECT_EQ(box->GetText() == before + L"mo", row.boxTakesTyping);
        drawn.BeginFrame();
        CVelmo::Render();
        EXPECT_EQ(drawn.FindTopMost(L"CheatBox") != nullptr, row.boxDrawn);
        EXPECT_EQ(drawn.FindTopMost(L"PlayedTime") != nullptr, row.consoleDrawn);
    }
}

// The network's own tutorial hints: with the network open, the frame shows the next hint only at the
// tutorial's two network steps; the steps before and after leave the network quiet.
TEST_F(WorldBlockNetwork, WithTheNetworkOpenTheTutorialGoesOnOnlyAtItsTwoSteps) {
    const rwtest::CTutorialPlay tutorial(core.get());
    // The steps before each row are played over the hint box alone, so only the row's frame runs the network.
    const auto hintFrame = [this] {
        NextInput();
        g_TutorialHints.Update(0.02f, cursor.get());
    };
    const auto playTo = [&](int step) {
        tutorial.PlayTo(step, hintFrame, [&](const qelgame::CGUIBaseObject& ok) {
            float l = 0, b = 0, r = 0, t = 0;
            ASSERT_TRUE(ok.GetRect(l, b, r, t));
            MoveTo((l + r) / 2, (b + t) / 2);
            hintFrame();
            Button(0, true);
            hintFrame();
            Button(0, false);
            hintFrame();
            MoveTo(0.0f, 370.0f);
            hintFrame();
        });
    };
    // A new character: the map's tutorial gives her the network's button with its hint at step 1.
    playTo(1);
    WorldFrame();
    ASSERT_EQ(D().tutorialStep, 2);
    ASSERT_EQ(Fields().SocialNetworkButton(), 1);
    playTo(2);
    ClickInWorld(map->m_hud.m_pBPacebook);
    UntilNetworkIsOpen();
    struct SNetworkTutorialRow {
        int step;
        bool hintShown;
    };
    for (const SNetworkTutorialRow& row : {SNetworkTutorialRow{10, false}, SNetworkTutorialRow{11, true},
                                           SNetworkTutorialRow{12, true}, SNetworkTutorialRow{13, false}}) {
        SCOPED_TRACE(row.step);
        // With the network open, the tutorial played to the step with every hint closed by its OK.
        playTo(row.step);
        ASSERT_EQ(D().tutorialStep, row.step);
        ASSERT_FALSE(g_TutorialHints.IsBusy());
        WorldFrame();
        EXPECT_EQ(g_TutorialHints.IsBusy() != 0, row.hintShown);
        EXPECT_EQ(D().tutorialStep, row.hintShown ? row.step + 1 : row.step);
    }
}

// The level's won and lost screens, the end-of-game window and a career's final screen take the
// frame before the message boxes: a box that comes while one is up waits under it; over the map the
// box takes the frame.
struct SOutcomeRow {
    const char* what;
    int key;                 // with left Ctrl, the developer's shortcut that opens the screen; 0: none
    const wchar_t* keyword;  // else the keyword typed into the keyword box; null: none
    CBlind::ESlot slot;
    bool boxWaits;
};

void PrintTo(const SOutcomeRow& row, std::ostream* os) { *os << row.what; }

class WorldBlockOutcome : public WorldBlock, public ::testing::WithParamInterface<SOutcomeRow> {
protected:
    void SetUp() override {
        WorldBlock::SetUp();
        COutcomeScreens::Defer(core.get());
        DeferEndings(core.get());
        InstallEndingHooks();
    }
    void TearDown() override {
        DeleteEndings();
        COutcomeScreens::Delete();
        WorldBlock::TearDown();
    }
    qelgame::CGUIForm* Screen(CBlind::ESlot slot) const {
        switch (slot) {
        case CBlind::kSlotYouWin: return g_pYouWinScreen;
        case CBlind::kSlotYouLose: return g_pYouLoseScreen;
        case CBlind::kSlotEndOfGame: return g_pEndOfGameWin;
        case CBlind::kSlotFinal: return g_FinalFrames[kFinalMovie];
        default: return nullptr;
        }
    }
};

TEST_P(WorldBlockOutcome, AMessageBoxWaitsUnderTheLevelsOutcome) {
    const SOutcomeRow& row = GetParam();
    ASSERT_TRUE(flow.ReadCheatConfig());
    if (row.key) {
        Key(qelcore::dik::LCONTROL, true);
        WorldFrame();
        Key(row.key, true);
        WorldFrame();
        Key(row.key, false);
        Key(qelcore::dik::LCONTROL, false);
    }
    if (row.keyword) {
        UseConsole();
        CVelmo::InitCheatCommands();
        TapKey(qelcore::dik::RETURN);
        SettleOverlay();
        core->GetInput()->OnText(row.keyword);
        WorldFrame();
        TapKey(qelcore::dik::RETURN);
    }
    qelgame::CGUIForm* screen = nullptr;
    if (row.slot != CBlind::kSlotMainFrame) {
        for (int i = 0; i < 300 && (g_blind->m_active || g_pOverlayBlind->m_active); ++i) WorldFrame();
        screen = Screen(row.slot);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->GetVisible());
    }
    ShowMessageText(L"Title", L"Text");
    CMessageBox* box = MessageBoxQueue().front();
    const float alpha = box->GetAlpha();
    for (int i = 0; i < 10; ++i) WorldFrame();
    EXPECT_EQ(box->GetAlpha() == alpha, row.boxWaits);
    if (screen) {
        EXPECT_TRUE(screen->GetVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorldBlockOutcome,
    ::testing::Values(SOutcomeRow{"the map", 0, nullptr, CBlind::kSlotMainFrame, false},
                      SOutcomeRow{"the won screen", qelcore::dik::W, nullptr, CBlind::kSlotYouWin, true},
                      SOutcomeRow{"the lost screen", qelcore::dik::L, nullptr, CBlind::kSlotYouLose, true},
                      SOutcomeRow{"the end-of-game window", qelcore::dik::E, nullptr, CBlind::kSlotEndOfGame, true},
                      SOutcomeRow{"the movie career's final screen", 0, L"movie", CBlind::kSlotFinal, true}),
    [](const ::testing::TestParamInfo<SOutcomeRow>& info) {
        switch (info.param.slot) {
        case CBlind::kSlotYouWin: return std::string("Won");
        case CBlind::kSlotYouLose: return std::string("Lost");
        case CBlind::kSlotEndOfGame: return std::string("EndOfGame");
        case CBlind::kSlotFinal: return std::string("MovieFinal");
        default: return std::string("Map");
        }
    });

TEST_F(WorldBlock, TheWayEditorsBlockRunsTheEditorOverThePlaces) {
    map->Hide();
    CCityWayEditor editor(core.get());
    editor.LoadForm(map->Graph());
    g_pCityWayEditor = &editor;
    editor.ShowWithMenuMusic();
    const size_t points = editor.m_points.size();
    MoveTo(300, 300);
    Button(1, true);
    NextInput();
    CVelmo::Update(0.02f, cursor.get());
    Button(1, false);
    NextInput();
    CVelmo::Update(0.02f, cursor.get());
    EXPECT_EQ(editor.m_points.size(), points + 1);   // a right click adds a point
    EXPECT_EQ(CVelmo::Render(), 1);
    g_pCityWayEditor = nullptr;
}

TEST_F(WorldBlock, EnterOpensTheKeywordBoxOverADimmedMapAndEnterAgainRunsIt) {
    CConsole& console = UseConsole();
    CVelmo::InitCheatCommands();
    auto* box = dynamic_cast<qelgame::CGUIEditBox*>(map->m_cheats.m_pCheatBox);
    ASSERT_NE(box, nullptr);
    const auto tapEnter = [&] {
        Key(0x1C, true);
        NextInput();
        CVelmo::Update(0.02f, cursor.get());
        Key(0x1C, false);
        NextInput();
    };
    tapEnter();
    ASSERT_EQ(g_CheatBoxOpen, 1);
    EXPECT_TRUE(box->GetVisible());
    EXPECT_EQ(g_pOverlayBlind->m_targetAlpha, 0.85f);
    for (int i = 0; i < 30; ++i) g_pOverlayBlind->Update(0.02f);   // dark: the box waits
    box->SetText(L"money");
    const int money = D().money;
    tapEnter();
    EXPECT_EQ(g_CheatBoxOpen, 0);
    EXPECT_FALSE(box->GetVisible());
    EXPECT_EQ(D().money, money + 1000000);
    EXPECT_EQ(g_pOverlayBlind->m_opening, 1);
    // While the console shows, Enter is not the box's.
    console.Show();
    tapEnter();
    EXPECT_EQ(g_CheatBoxOpen, 0);
}

} // namespace city_test
