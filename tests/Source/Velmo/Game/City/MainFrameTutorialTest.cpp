// SPDX-License-Identifier: GPL-3.0-or-later
// The map's first step: the tutorial's map hints at their steps, each with the
// gate or button it switches, nothing while a hint is up or the character walks;
// the end of the game through the curtain; Ctrl+M and the man-of-the-year letter.
#include "CityMapFixture.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Game.h"
#include "BarRubber.h"
#include "BootyWin.h"
#include "InstalledFake.h"
#include "ManOfTheYearWin.h"
#include "VelmoTaskScreens.h"
#include "HintAim.h"
#include "HintMenu.h"
#include "HintMenuSlot.h"
#include "LevelTasks.h"
#include "TutorialHints.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

namespace {

SScreen g_endOfGame;

} // namespace

class MapTutorial : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        UseTutorialHints();
        MakeCurtains();
        savedEnd = CMainFrame::s_endScreen;
    }
    void TearDown() override {
        CMainFrame::s_endScreen = savedEnd;
        g_pBootyWin = nullptr;
        g_pLevelTasks = nullptr;
        trophies.reset();
        tasks.reset();
        CityMap::TearDown();
    }
    int& Step() { return D().tutorialStep; }
    // One map frame from the given step; whether a hint came up.
    bool FrameAt(int step) {
        Step() = step;
        return MapFrame();
    }
    // One map frame from the step her record stands at; whether a hint came up.
    bool MapFrame() {
        map->Update(0.0f, cursor.get());
        const bool shown = g_TutorialHints.IsBusy() != 0;
        g_TutorialHints.FinishHint();
        g_TutorialHints.Update(0.1f, nullptr);   // the hint closes: not busy any more
        return shown;
    }
    // The trophies window (hidden as its load leaves it) and the level tasks, as the morning's hint waits for them.
    void LoadTrophiesAndTasks() {
        trophies = std::make_unique<CBootyWin>(core.get());
        trophies->LoadForm();
        g_pBootyWin = trophies.get();
        tasks = std::make_unique<CLevelTasks>(core.get());
        ASSERT_EQ(tasks->Load(L"Data\\Velmo\\XMLs\\Tasks.xml"), 21);
        g_pLevelTasks = tasks.get();
    }
    ICurtainTarget* (*savedEnd)(int, int) = nullptr;
    std::unique_ptr<CBootyWin> trophies;
    std::unique_ptr<CLevelTasks> tasks;
};

TEST_F(MapTutorial, EachMapStepShowsItsHintAndSwitchesItsGate) {
    const struct {
        int step;
        int gate;       // -1: none
        int gateValue;
        int button;     // the social-network button afterwards, -1 untouched
    } cases[] = {
        {-1, -1, 0, -1}, {1, -1, 0, 1}, {2, 0, 1, -1}, {6, 0, 0, -1}, {7, 1, 1, -1}, {16, -1, 0, 1}, {13, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        for (int g = 0; g < 3; ++g) Fields().TutorialGate(g) = c.gateValue ? 0 : 1;
        Fields().SocialNetworkButton() = c.button == 0 ? 1 : 0;
        EXPECT_TRUE(FrameAt(c.step));
        if (c.gate >= 0) {
            EXPECT_EQ(Fields().TutorialGate(c.gate), c.gateValue);
        }
        if (c.button >= 0) {
            EXPECT_EQ(Fields().SocialNetworkButton(), c.button);
        }
        EXPECT_EQ(Step(), c.step + 1) << "the chain moves on once";
    }
}

// Every map hint that names a building or a control points its arrow into
// that thing's rectangle (both ends of the arrow's bob) and keeps its box off
// it, off the map's two buttons and on the screen.
TEST_F(MapTutorial, EachMapHintPointsIntoWhatItNamesAndItsBoxStaysOffIt) {
    LoadTrophiesAndTasks();
    tasks->Update(nullptr, 1);   // the level's letter handed out: the morning hint may come
    const auto building = [&](int type) {
        rwtest::SRect rect{};
        for (const CPlace* place : g_Places)
            if (place->m_buildingType == type && place->m_pMapObject) {
                qelmath::Vec3 low, high;
                place->m_pMapObject->GetAABBox(low, high, 1);
                rect = {low.x, low.z, high.x, high.z};
            }
        return rect;
    };
    person->Load();   // the HUD's bars
    // The bars' backgrounds as drawn (the day time's stretches over three pieces).
    const auto span = [&](std::initializer_list<const qelgame::CStaticObject3D*> models) {
        rwtest::SRect rect{1e9f, 1e9f, -1e9f, -1e9f};
        for (const qelgame::CStaticObject3D* model : models) {
            if (!model) continue;
            qelmath::Vec3 low, high;
            model->GetAABBox(low, high, 1);
            rect = {std::min(rect[0], low.x), std::min(rect[1], low.z), std::max(rect[2], high.x), std::max(rect[3], high.z)};
        }
        return rect;
    };
    const CBarRubber* day = person->m_pDayTimeBar;
    const CBar* satiety = person->m_pSatietyBar;
    ASSERT_TRUE(day && day->m_background && satiety && satiety->m_background);
    const rwtest::SRect dayBar = span({day->m_background, day->m_backgroundForScale, day->m_backgroundForMove});
    const rwtest::SRect satietyBar = span({satiety->m_background});
    const rwtest::SRect bothBars = {std::min(dayBar[0], satietyBar[0]), std::min(dayBar[1], satietyBar[1]),
                                    std::max(dayBar[2], satietyBar[2]), std::max(dayBar[3], satietyBar[3])};
    D().homeType = 2;
    const struct {
        int step;
        const char* what;
        rwtest::SRect rect;
        std::vector<rwtest::SRect> named{};   // of a hint naming several things: none singled out
    } cases[] = {
        {-1, "HOME, the first home", building(1)},
        {1, "the social network button", rwtest::RectOf(map->m_hud.m_pBPacebook)},
        {2, "the cafe", building(5)},
        {6, "the social network button, where a level's tasks are read", rwtest::RectOf(map->m_hud.m_pBPacebook)},
        {7, "the character's home", building(2)},
        {9, "the city hall", building(4)},
        {16, "the day-time and the satiety bars it names", bothBars, {dayBar, satietyBar}},
    };
    CHintMenu* menu = static_cast<CHintMenuSlot*>(g_pHintMenu)->Menu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Step() = c.step;
        map->Update(0.0f, cursor.get());
        ASSERT_TRUE(g_TutorialHints.IsBusy());
        EXPECT_TRUE(rwtest::HintAimsAt(*menu, c.rect,
                                       {rwtest::RectOf(map->m_hud.m_pBMenu), rwtest::RectOf(map->m_hud.m_pBPacebook)}));
        const qelmath::Vec3 tip = menu->GetArrowBase();
        for (const rwtest::SRect& one : c.named)
            EXPECT_FALSE(tip.x > one[0] && tip.x < one[2] && tip.z > one[1] && tip.z < one[3])
                << "the arrow singles out one of what the hint names, at (" << tip.x << ", " << tip.z << ")";
        g_TutorialHints.FinishHint();
        g_TutorialHints.Update(0.1f, nullptr);
    }
}

// A hint that sends the player to a building keeps the other buildings' names readable as far as it can:
// its box covers less of them than a box placed off the map's buttons and HUD panels alone (and, as there,
// none of those).
TEST_F(MapTutorial, AHintAtABuildingCoversLessOfTheOtherBuildingsThanABoxMindingOnlyTheButtonsAndPanels) {
    LoadTrophiesAndTasks();
    tasks->Update(nullptr, 1);
    D().homeType = 2;
    const struct {
        int step, type;
        const char* what;
        bool fewer;   // false: no place off the buttons and panels covers less than the plain one
    } cases[] = {{-1, 1, "HOME", true}, {2, 5, "the cafe", true}, {7, 2, "the character's home", true},
                 {9, 4, "the city hall", false}};
    CHintMenu* menu = static_cast<CHintMenuSlot*>(g_pHintMenu)->Menu();
    // What no hint box may cover: the map's buttons and the HUD's panels.
    std::vector<hintplace::SRect> buttonRects;
    const qelgame::CGUIBaseObject* kept[] = {map->m_hud.m_pBMenu,      map->m_hud.m_pBPacebook, map->m_hud.m_pGamePanel,
                                             map->m_hud.m_pGamePanel2, map->m_hud.m_pGamePanel3, person->m_pMoneyBack};
    for (const qelgame::CGUIBaseObject* control : kept) {
        hintplace::SRect r{};
        if (control && control->GetRect(r.left, r.bottom, r.right, r.top)) buttonRects.push_back(r);
    }
    ASSERT_GE(buttonRects.size(), 5u);
    // The area of the other buildings a box covers, and how many it touches.
    const auto covered = [&](const hintplace::SRect& box, int type, int& count) {
        float area = 0.0f;
        count = 0;
        for (const CPlace* place : g_Places) {
            if (place->m_buildingType == type || !place->m_pMapObject) continue;
            qelmath::Vec3 low, high;
            place->m_pMapObject->GetAABBox(low, high, 1);
            const float a = hintplace::OverlapArea(box, {low.x, low.z, high.x, high.z});
            area += a;
            count += a > 0.0f ? 1 : 0;
        }
        return area;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Step() = c.step;
        map->Update(0.0f, cursor.get());
        ASSERT_TRUE(g_TutorialHints.IsBusy());
        hintplace::SRect shown{};
        ASSERT_TRUE(menu->GetMessageBox()->GetRect(shown.left, shown.bottom, shown.right, shown.top));
        hintplace::SRect target{};
        for (const CPlace* place : g_Places)
            if (place->m_buildingType == c.type && place->m_pMapObject) {
                qelmath::Vec3 low, high;
                place->m_pMapObject->GetAABBox(low, high, 1);
                target = {low.x, low.z, high.x, high.z};
            }
        const hintplace::SRect plain = hintplace::BoxOfAim(menu->AimAt(target, buttonRects), shown.right - shown.left,
                                                           shown.top - shown.bottom);
        int shownCount = 0, plainCount = 0;
        const float shownArea = covered(shown, c.type, shownCount), plainArea = covered(plain, c.type, plainCount);
        if (c.fewer) EXPECT_LT(shownArea, plainArea) << shownCount << " buildings against " << plainCount;
        else EXPECT_LE(shownArea, plainArea) << shownCount << " buildings against " << plainCount;
        EXPECT_LE(shownCount, plainCount);
        for (const hintplace::SRect& button : buttonRects) EXPECT_EQ(hintplace::OverlapArea(shown, button), 0.0f);
        g_TutorialHints.FinishHint();
        g_TutorialHints.Update(0.1f, nullptr);
    }
}

TEST_F(MapTutorial, OtherStepsABusyHintAWalkAndTheirConditionsShowNothing) {
    for (int step : {0, 3, 5, 8, 19, 20}) EXPECT_FALSE(FrameAt(step)) << step;
    D().daysCounter = 2;
    EXPECT_FALSE(FrameAt(17)) << "the third day first";
    D().daysCounter = 3;
    EXPECT_TRUE(FrameAt(17));
    EXPECT_FALSE(FrameAt(9)) << "no trophies window";
    g_TutorialHints.ShowHintByKey(L"t_hint_kafe", 0, 0, 0);
    Step() = 1;
    map->Update(0.0f, cursor.get());
    EXPECT_EQ(Step(), 1) << "one hint at a time";
    g_TutorialHints.FinishHint();
    for (int i = 0; i < 40 && g_TutorialHints.IsBusy(); ++i) g_TutorialHints.Update(0.05f, nullptr);
    // On her way to the cafe (the walk a click on it plans).
    ASSERT_EQ(person->WalkToWayPoint(PlaceOfType(5)->m_wayPointIndex), 1);
    ASSERT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    EXPECT_FALSE(FrameAt(1)) << "walking";
}

// A won level closes the network into the won screen, not into the map: the
// workplace hint the network would have shown then comes from the map, after
// the level's advance and its letter.
TEST_F(MapTutorial, TheWorkplaceHintOfAWonLevelComesBackOnTheMapAfterTheLevelsNews) {
    CLevelTasks tasks(core.get());
    ASSERT_EQ(tasks.Load(L"Data\\Velmo\\XMLs\\Tasks.xml"), 21);
    g_pLevelTasks = &tasks;
    ASSERT_EQ(D().level, 0) << "a new player's first level";
    tasks.Level(0)->done = 1;
    EXPECT_FALSE(FrameAt(12)) << "the won level has not advanced yet";
    tasks.Level(0)->done = 0;
    EXPECT_FALSE(FrameAt(12)) << "the new level's letter has not come yet";
    tasks.Update(nullptr, 1);   // the letter handed out
    Fields().TutorialPrompt(0) = Fields().TutorialPrompt(1) = 1;
    EXPECT_TRUE(FrameAt(12));
    EXPECT_EQ(Step(), 13);
    EXPECT_EQ(Fields().TutorialPrompt(0), 0);
    EXPECT_EQ(Fields().TutorialPrompt(1), 0);
    g_pLevelTasks = nullptr;
}

// The morning's hint waits for the new day's letter, whose OK shows it too:
// shown at once, it stood over the letter. Her tutorial kept at its morning hint.
TEST_F(MapTutorial, TheMorningHintWaitsForTheLevelsLetter) {
    LoadTrophiesAndTasks();
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/tutorial09.vlm"));
    ASSERT_EQ(D().level, 0) << "her first level";
    ASSERT_EQ(Step(), 9) << "the morning's hint is next";
    EXPECT_FALSE(MapFrame()) << "the level's letter has not come yet";
    EXPECT_EQ(Step(), 9);
    tasks->Update(nullptr, 1);   // the letter handed out
    EXPECT_TRUE(MapFrame());
    EXPECT_EQ(Step(), 10);
}

TEST_F(MapTutorial, TheEndOfTheGameOpensItsWindowThroughTheCurtainOnlyWhenItExists) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));   // the tutorial over
    ASSERT_EQ(Step(), 20);
    Fields().GameOver() = 1;
    map->Update(0.0f, cursor.get());
    EXPECT_EQ(g_blind->m_active, 0) << "no end-of-game window: nothing starts";
    CMainFrame::s_endScreen = [](int slot, int) -> ICurtainTarget* {
        return slot == CBlind::kSlotEndOfGame ? &g_endOfGame : nullptr;
    };
    map->Update(0.0f, cursor.get());
    EXPECT_EQ(g_blind->m_active, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotEndOfGame], &g_endOfGame);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], map);
}

// A career already complete when the map comes (Play on a save) waits for the hint up there:
// its final screen's own hint would find that one up and be skipped.
TEST_F(MapTutorial, ACompleteCareerWaitsForTheHintOnTheMapToClose) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));   // the tutorial over
    ASSERT_EQ(Step(), 20);
    CVelmo::InitRequirementNames();
    for (const wchar_t* job : {L"ExpertArtistGallery", L"ExpertActressLeadRole", L"ExpertProducer"})
        ASSERT_LT(person->SetFlagByName(job), kFlagSlots);
    CMainFrame::s_endScreen = [](int slot, int) -> ICurtainTarget* {
        return slot == CBlind::kSlotFinal ? &g_endOfGame : nullptr;
    };
    ASSERT_TRUE(g_TutorialHints.ShowHintByKey(L"t_hint_kafe", 0, 0, 0));
    map->Update(0.0f, cursor.get());
    EXPECT_EQ(Fields().CareerEnding(ECareer::Movie), 0);
    EXPECT_EQ(g_blind->m_active, 0) << "not over the hint";
    g_TutorialHints.FinishHint();
    for (int i = 0; i < 40 && g_TutorialHints.IsBusy(); ++i) g_TutorialHints.Update(0.05f, nullptr);
    ASSERT_EQ(g_TutorialHints.IsBusy(), 0);
    map->Update(0.0f, cursor.get());
    EXPECT_EQ(Fields().CareerEnding(ECareer::Movie), 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotFinal], &g_endOfGame);
}

// Ctrl+M takes the level tasks' way to the letter, through the game's task screens: the map's
// buttons off, then the man-of-the-year letter.
TEST_F(MapTutorial, CtrlMOpensTheLetterAndDisablesTheMapButtonsOnlyWithCheats) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));   // the tutorial over
    ASSERT_EQ(Step(), 20);
    const rwtest::TInstalledReal<ITaskScreens, CVelmoTaskScreens> screens;
    CManOfTheYearWin letter(core.get());
    letter.LoadForm();
    ASSERT_FALSE(letter.GetVisible());
    ASSERT_TRUE(map->m_hud.ButtonsEnabled());
    g_pManOfTheYearWin = &letter;   // given back below: no assertion stops the test before
    const auto press = [&] {
        Key(0x1D, true);
        Key(0x32, true);
        NextInput();
        map->Update(0.0f, cursor.get());
        Key(0x32, false);
        Key(0x1D, false);
        NextInput();
    };
    press();
    EXPECT_FALSE(letter.GetVisible()) << "cheats off";
    // The cheat configuration's console and its keyword box, opened by Enter over the resting overlay.
    UseConsole();
    TapKey(qelcore::dik::RETURN);
    ASSERT_EQ(g_CheatBoxOpen, 1);
    press();
    EXPECT_FALSE(letter.GetVisible()) << "the keyword box open";
    EXPECT_TRUE(map->m_hud.ButtonsEnabled());
    // Enter once the overlay is dark runs the empty keyword and closes the box.
    SettleOverlay();
    TapKey(qelcore::dik::RETURN);
    ASSERT_EQ(g_CheatBoxOpen, 0);
    press();
    EXPECT_TRUE(letter.GetVisible());
    EXPECT_FALSE(map->m_hud.ButtonsEnabled());
    EXPECT_EQ(g_blind->m_active, 0) << "no curtain";
    g_pManOfTheYearWin = nullptr;
}

} // namespace city_test
