// SPDX-License-Identifier: GPL-3.0-or-later
// The places on the map: the hint while a building is pointed at, the click
// that walks the character to its door, the icons over home and work, and the
// character's figure.
#include "CityMapFixture.h"

#include <cmath>
#include <set>
#include <tuple>

#include "ColorObj.h"
#include "DayScreens.h"
#include "HintMenu.h"
#include "JobBoard.h"
#include "PlaceTutorial.h"
#include "SimpleFrameAnim.h"
#include "TutorialHints.h"
#include "TutorialPlay.h"
#include "Vehicle.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class MapPlaces : public CityMap {
protected:
    // Her save at the start of level 18: every building of the city opened and answering the mouse.
    void SetUp() override {
        CityMap::SetUp();
        ASSERT_NO_FATAL_FAILURE(PlaySave(Save()));
        for (int type : {12, 26}) ASSERT_EQ(Fields().PlaceHighlight(type), 1) << "the film studio and the bank open";
    }
    virtual const char* Save() const { return "playthrough/level18.vlm"; }
    // SLEEP in her home and world frames until she wakes, her lost morning begun: the map's clicks are
    // blocked while it runs.
    void SleepIntoTheMorning() {
        ASSERT_NO_FATAL_FAILURE(SleepAtHome());
        for (int i = 0; i < 3000 && D().dayState != CPersonage::kDayMorning; ++i) WorldFrame();
        ASSERT_EQ(D().dayState, CPersonage::kDayMorning);
    }
    // A new player's character, as the game makes one. The tutorial's rows below click buildings her
    // step has not opened yet (the game opens them later): every building lit answers the mouse.
    void NewCharacter() {
        g_pPersonage = nullptr;
        delete person;
        person = new CPersonage(core.get(), nullptr);
        g_pPersonage = person;
        for (int type = 1; type <= kBuildingTypeCount; ++type) Fields().PlaceHighlight(type) = 1;
    }
    // One frame of the places as the map's block runs them, the mouse at `at`.
    void Frame(const qelmath::Vec3& at, bool click = false) {
        MoveTo(at.x, at.z);
        if (click) Button(0, true);
        NextInput();
        for (CPlace* place : g_Places)
            if (place->Update(0.02f, cursor.get()) == 1) break;
        if (click) Button(0, false);
    }
    qelmath::Vec3 Off() const { return {0.0f, 200.0f, 370.0f}; }   // over no building
};

// Her save at the start of level 8, before her first car: she walks.
class MapPlacesOnFoot : public MapPlaces {
protected:
    const char* Save() const override { return "playthrough/level08.vlm"; }
};

TEST_F(MapPlaces, PointingAtABuildingShowsItsNameAboveItAndLeavingHidesIt) {
    CPlace* bank = PlaceOfType(26);
    const qelmath::Vec3 at = bank->GetPosition();
    Frame(at);
    EXPECT_EQ(bank->m_hovered, 1);
    ASSERT_EQ(g_pUniHint->m_shown, 1);
    ASSERT_EQ(g_pUniHint->Lines().size(), 1u);
    EXPECT_EQ(g_pUniHint->m_maxWidth, 115.0f);
    EXPECT_FLOAT_EQ(g_pUniHint->m_y, at.z + 100.0f);
    Frame(Off());
    EXPECT_EQ(bank->m_hovered, 0);
    EXPECT_TRUE(g_pUniHint->m_hiding || !g_pUniHint->m_shown);
}

// Level 3 has not opened the bank; level 18's is open, but her lost morning after a tired night blocks
// the map's clicks until it has run.
TEST_F(MapPlaces, ABuildingThatIsNotClickableOrAClickBlockIgnoresTheMouse) {
    CPlace* bank = PlaceOfType(26);
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));
    ASSERT_EQ(Fields().PlaceHighlight(26), 0);
    Frame(bank->GetPosition(), true);
    EXPECT_EQ(bank->m_hovered, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level18.vlm"));
    ASSERT_NO_FATAL_FAILURE(SleepIntoTheMorning());
    ASSERT_GE(Fields().ClickBlockTime(), 0.001f);
    Frame(bank->GetPosition(), true);
    EXPECT_EQ(bank->m_hovered, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayMorning);
    EXPECT_TRUE(person->Path().empty()) << "no walk planned";
    // Once the morning has run the bank answers again.
    for (int i = 0; i < 3000 && D().dayState != CPersonage::kDayIdle; ++i) WorldFrame();
    ASSERT_LT(Fields().ClickBlockTime(), 0.001f);
    for (int i = 0; i < 3; ++i) Frame(Off());
    Frame(bank->GetPosition(), true);
    EXPECT_EQ(bank->m_hovered, 1);
}

TEST_F(MapPlaces, AClickWalksToTheDoorWithTheClickSoundAndAClickWhileWalkingReplans) {
    CPlace* film = PlaceOfType(12);
    const int start = D().currentWayPoint;   // where her save left her
    ASSERT_NE(start, film->m_wayPointIndex);
    Frame(film->GetPosition(), true);
    EXPECT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    ASSERT_GT(person->Path().size(), 2u);
    EXPECT_EQ(static_cast<int>(person->Path().front()), film->m_wayPointIndex);
    EXPECT_EQ(static_cast<int>(person->Path().back()), start);
    EXPECT_TRUE(Playing(film->GetClickSound()));
    // Under way, a click on another building: the walk turns from the point ahead.
    for (int i = 0; i < 3; ++i) person->UpdateWalk(0.05f, 0);
    CPlace* bank = PlaceOfType(26);
    const uint32_t leaving = person->Path().back();
    Frame(bank->GetPosition(), true);
    EXPECT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    EXPECT_EQ(static_cast<int>(person->Path().front()), bank->m_wayPointIndex);
    EXPECT_EQ(person->Path().back(), leaving);
}

// Her save leaves her standing at a building's door: a click on it enters at once, no walk.
TEST_F(MapPlaces, AtTheDoorAClickEntersThePlaceThroughTheCurtain) {
    CPlace* bank = nullptr;
    for (CPlace* place : g_Places)
        if (place->m_wayPointIndex == D().currentWayPoint) bank = place;
    ASSERT_NE(bank, nullptr) << "her save stands at a door";
    MakeCurtains();
    Frame(bank->GetPosition(), true);
    EXPECT_NE(D().dayState, CPersonage::kDayWalkToPlace);
    EXPECT_GT(g_blind->m_alpha, 0.0f);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], static_cast<ICurtainTarget*>(bank));
}

TEST_F(MapPlaces, ThePulseOfAPointedBuildingDecaysToItsRestingScale) {
    CPlace* bank = PlaceOfType(26);
    Frame(bank->GetPosition());
    EXPECT_GT(bank->m_pulse, 0.0f);
    for (int i = 0; i < 40; ++i) Frame(Off());
    EXPECT_EQ(bank->m_pulse, 0.0f);
    EXPECT_FLOAT_EQ(bank->m_pMapObject->GetScale().x, 1.1f);
    EXPECT_FLOAT_EQ(bank->m_pMapObject->GetScale().z, 1.1f);
}

// No job's place is a home: the record is given as the icons' input.
TEST_F(MapPlaces, AHomeThatIsAlsoTheWorkPlaceShowsBothIcons) {
    NewCharacter();
    CPlace* home = PlaceOfType(2);
    D().homeType = 2;
    Fields().JobSlot(3) = 2;
    map->m_icons.m_pIconWork->SetPosition3D(0, 0, 0);
    map->m_icons.m_pIconHome->SetPosition3D(0, 0, 0);
    map->DrawBuildingIcons();
    EXPECT_EQ(map->m_icons.m_pIconWork->GetPosition3D().x, home->GetPosition().x);
    EXPECT_EQ(map->m_icons.m_pIconHome->GetPosition3D().x, home->GetPosition().x);
    EXPECT_EQ(map->m_icons.m_pIconHome->GetPosition3D().z, map->m_icons.m_pIconWork->GetPosition3D().z);
    EXPECT_EQ(map->m_icons.m_pHaloWork->GetPosition3D().x, home->GetPosition().x);
}

// A building's name is on a sign in the lower three quarters of its picture; the home and work pins
// and their halos (at rest) stand above that, over every building of the city.
// (Her home and her job at every building: the icons' input given as a record.)
TEST_F(MapPlaces, TheHomeAndWorkPinsLeaveEveryBuildingsSignClear) {
    NewCharacter();
    for (CPlace* place : g_Places) {
        if (!place->m_pMapObject) continue;
        SCOPED_TRACE(place->m_buildingType);
        D().homeType = place->m_buildingType;
        Fields().JobSlot(0) = place->m_buildingType;
        map->DrawBuildingIcons();
        qelmath::Vec3 low, high;
        place->m_pMapObject->GetAABBox(low, high, 1);
        const float signsTop = low.z + 0.75f * (high.z - low.z);
        for (qelgame::CStaticObject3D* pin : {map->m_icons.m_pIconHome, map->m_icons.m_pIconWork}) {
            qelmath::Vec3 pinLow, pinHigh;
            pin->GetAABBox(pinLow, pinHigh, 1);
            EXPECT_GE(pinLow.z, signsTop);
            EXPECT_LT(pinLow.x, place->GetPosition().x);   // over the building, not beside it
            EXPECT_GT(pinHigh.x, place->GetPosition().x);
        }
    }
}

// Part of the way to the film studio, walked after a click on it.
TEST_F(MapPlacesOnFoot, TheFigureStandsAtTheWalkPositionWithItsIconAbove) {
    const float fromX = D().walkPos[0], fromZ = D().walkPos[1];
    Frame(PlaceOfType(12)->GetPosition(), true);
    ASSERT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    for (int i = 0; i < 20; ++i) person->UpdateWalk(0.05f, 0);
    const float x = D().walkPos[0], z = D().walkPos[1];
    ASSERT_GT(std::hypot(x - fromX, z - fromZ), 1.0f) << "she walked";
    map->PlacePlayerFigure();
    auto* legs = dynamic_cast<CSimpleFrameAnim*>(g_MapFigures[0]);
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->GetPosition3D().x, x);
    EXPECT_EQ(legs->GetPosition3D().z, z);
    EXPECT_FLOAT_EQ(map->m_icons.m_pIconPlayer->GetPosition3D().z, z + 0.2f);
    EXPECT_FLOAT_EQ(map->m_icons.m_pHaloPlayer->GetPosition3D().z, z + 0.1f);
}

// On the way to a building the walking legs play their frames and face the way they move, each
// frame of the game's update; standing, they keep still.
TEST_F(MapPlacesOnFoot, WalkingTheLegsStepAndFaceTheWayTheyGo) {
    MakeCurtains();
    map->Show();
    auto* legs = dynamic_cast<CSimpleFrameAnim*>(g_MapFigures[0]);
    ASSERT_TRUE(legs && legs->FrameCount() > 1 && !legs->BaseScales().empty());
    Frame(PlaceOfType(12)->GetPosition(), true);
    ASSERT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    std::set<int> frames;
    int turns = 0;
    for (int i = 0; i < 400 && D().dayState == CPersonage::kDayWalkToPlace; ++i) {
        const qelmath::Vec3 from = legs->GetPosition3D();
        MoveTo(Off().x, Off().z);
        NextInput();
        CVelmo::Update(0.05f, cursor.get());
        frames.insert(legs->m_frameIndex);
        const qelmath::Vec3 moved = legs->GetPosition3D() - from;
        if (i == 0 || std::hypot(moved.x, moved.z) <= 0.01f) continue;
        EXPECT_EQ(legs->BaseScales().front().x, moved.x > 0.0f ? 1.0f : -1.0f) << "step " << i;
        ++turns;
    }
    EXPECT_NE(D().dayState, CPersonage::kDayWalkToPlace);   // arrived
    EXPECT_GT(turns, 0);
    EXPECT_GT(frames.size(), 1u);
    // At the door the legs stand still.
    const float phase = legs->m_phase;
    person->UpdateWalk(0.05f, 0);
    EXPECT_EQ(legs->m_phase, phase);
}

TEST_F(MapPlaces, AVehicleSwapsTheFigureInTheDrawListAndTurnsItTheWayItDrives) {
    // No item: only the id changes.
    CVelmo::SetPlayerVehicle(11, nullptr);
    EXPECT_EQ(D().vehicleId, 11);
    EXPECT_EQ(Fields().Vehicle(EVehicleKind::Car, 11).owned, 0);
    EXPECT_EQ(g_pCurrentMapFigure, g_MapFigures[0]);
    // A bought car (the dealer asks the day's screens): its figure in the legs' entry, in the car's colours.
    CColorObj paint;
    paint.SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    IDayScreens::Current().SetPlayerVehicle(11, &paint);
    auto* car = dynamic_cast<CColorObj*>(g_MapFigures[11]);
    ASSERT_EQ(g_pCurrentMapFigure, car);
    EXPECT_NE(std::find(g_MapObjects.begin(), g_MapObjects.end(), car), g_MapObjects.end());
    EXPECT_EQ(std::find(g_MapObjects.begin(), g_MapObjects.end(), g_MapFigures[0]), g_MapObjects.end());
    EXPECT_FLOAT_EQ(car->GetColor(0).g, 0.2f);
    EXPECT_EQ(Fields().Vehicle(EVehicleKind::Car, 11).owned, 1);
    // Turning, as she drives to the film studio in small steps: the car keeps its facing until it is
    // more than half a unit across the map from where it last turned, then faces the way it went
    // (right: -1).
    {
        map->PlacePlayerFigure();   // where she stands
        float from = D().walkPos[0];
        float facing = car->GetModel()->GetScale().x;
        Frame(PlaceOfType(12)->GetPosition(), true);
        ASSERT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
        int turns = 0, shortMoves = 0;
        for (int i = 0; i < 40000 && D().dayState == CPersonage::kDayWalkToPlace; ++i) {
            person->UpdateWalk(0.0005f, 0);
            map->PlacePlayerFigure();
            const float x = D().walkPos[0];
            const float scale = car->GetModel()->GetScale().x;
            if (std::fabs(x - from) <= 0.5f) {
                shortMoves += x != from ? 1 : 0;
                ASSERT_EQ(scale, facing) << "no turn within half a unit, at " << x;
                continue;
            }
            ASSERT_EQ(scale, x > from ? -1.0f : 1.0f) << "from " << from << " to " << x;
            from = x;
            facing = scale;
            ++turns;
        }
        EXPECT_GT(turns, 0);
        EXPECT_GT(shortMoves, 0);
    }
    // After a load: the kept colours come back on the figure.
    car->SetColor(1, 1, 1, 1);
    CVelmo::RefreshPlayerVehicleOnMap();
    EXPECT_FLOAT_EQ(car->GetColor(0).b, 0.3f);
    // An id without a figure leaves an empty entry.
    CVelmo::SetPlayerVehicle(42, &paint);
    EXPECT_EQ(g_pCurrentMapFigure, nullptr);
    EXPECT_NE(std::find(g_MapObjects.begin(), g_MapObjects.end(), nullptr), g_MapObjects.end());
    // Without a character nothing changes.
    CPersonage* const character = g_pPersonage;
    g_pPersonage = nullptr;
    CVelmo::SetPlayerVehicle(11, &paint);
    g_pPersonage = character;
    EXPECT_EQ(D().vehicleId, 42);
    EXPECT_EQ(g_pCurrentMapFigure, nullptr);
}


// A click on a building ends the tutorial step that asks for it: the first home
// becomes the player's, the night at home switches the work windows' gates.
// Each row is a new character whose tutorial is played to the row's step: the
// hints closed by their OK, the map's frame showing the hint at its own steps
// (with the gates it opens), the first job taken from its card at the job step,
// and the tutorial skipped with the hint's tick box for the finished one.
struct SPlaceClickStepRow {
    int step, type;
    bool firstJob, ends;
};

TEST_F(MapPlaces, AClickOnTheBuildingATutorialStepAsksForEndsItsHint) {
    constexpr int kJobStep = 11, kJanitor = 0, kShowroom = 19, kDone = 20;
    int finished = 0;
    const SPlaceTutorialHooks saved = g_placeTutorial;
    g_placeTutorial.finishHint = [&finished] { ++finished; };
    const SPlaceClickStepRow rows[] = {
        {0, 1, false, true},   {0, 5, false, false},  {3, 5, false, true},       {3, 4, false, false},
        {5, 5, false, false},  {8, 1, false, true},   {8, 2, false, false},      {10, 4, false, true},
        {10, 5, false, false}, {14, kShowroom, true, true}, {14, 5, true, false}, {17, 12, true, true},
        {18, 26, true, true},  {kDone, 1, false, false},
    };
    for (const SPlaceClickStepRow& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step) + ", type " + std::to_string(row.type));
        NewCharacter();
        const rwtest::CTutorialPlay tutorial(core.get());
        const auto playTo = [&](int step) {
            tutorial.PlayTo(step - 1, *cursor);
            map->Update(0.02f, cursor.get());   // at its steps the map puts up the next hint itself
            tutorial.PlayTo(step, *cursor);
        };
        if (row.step == kDone) {
            map->Update(0.02f, cursor.get());   // the first hint, its box ticked: no more tips
            ASSERT_TRUE(g_TutorialHints.IsBusy());
            for (int i = 0; i < 30; ++i) rwtest::CTutorialPlay::HintFrame(*core, *cursor);
            rwtest::CTutorialPlay::ClickInBox(*core, *tutorial.Menu()->GetMessageBox()->GetChild(L"Check"), *cursor);
            rwtest::CTutorialPlay::ClickInBox(*core, *tutorial.Menu()->GetMessageBox()->GetChild(L"BOk"), *cursor);
            for (int i = 0; i < 100 && !tutorial.Menu()->GetQueue().empty(); ++i)
                rwtest::CTutorialPlay::HintFrame(*core, *cursor);
        } else {
            if (row.firstJob) {
                playTo(kJobStep);
                const rwtest::CJobBoard jobs(core.get());
                ASSERT_EQ(jobs.Take(kJanitor), 1);
                DeleteMessageBoxes();
                ASSERT_EQ(Fields().JobSlot(0), kShowroom);
            }
            playTo(row.step);
        }
        if (HasFatalFailure()) break;
        ASSERT_EQ(D().tutorialStep, row.step);
        ASSERT_FALSE(g_TutorialHints.IsBusy());
        ASSERT_EQ(D().homeType, -1);
        const int gate1 = Fields().TutorialGate(1), gate2 = Fields().TutorialGate(2);
        const int sleep = Fields().HomeButton(EHomeButton::Sleep);
        const bool night = row.step == 8 && row.type == 1;
        if (night) {
            ASSERT_EQ(std::tuple(gate1, gate2, sleep), std::tuple(1, 0, 0)) << "the map's hint opened the first";
        }
        finished = 0;
        Frame(Off());
        Frame(PlaceOfType(row.type)->GetPosition(), true);
        EXPECT_EQ(finished, row.ends ? 1 : 0);
        EXPECT_EQ(D().homeType, row.type == 1 ? 1 : -1) << "the FLAT is a homeless player's home at any step";
        EXPECT_EQ(Fields().TutorialGate(1), night ? 0 : gate1);
        EXPECT_EQ(Fields().TutorialGate(2), night ? 1 : gate2);
        EXPECT_EQ(Fields().HomeButton(EHomeButton::Sleep), night ? 1 : sleep) << "a new player sleeps once sent home";
    }
    g_placeTutorial = saved;
}

} // namespace city_test
