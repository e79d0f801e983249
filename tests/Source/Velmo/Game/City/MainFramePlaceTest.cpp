// SPDX-License-Identifier: GPL-3.0-or-later
// The places on the map: the hint while a building is pointed at, the click
// that walks the character to its door, the icons over home and work, and the
// character's figure.
#include "CityMapFixture.h"

#include <cmath>
#include <set>

#include "ColorObj.h"
#include "DayScreens.h"
#include "PlaceTutorial.h"
#include "SimpleFrameAnim.h"
#include "Vehicle.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class MapPlaces : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        for (int type = 1; type <= kBuildingTypeCount; ++type) Fields().PlaceHighlight(type) = 1;
        D().currentWayPoint = 0;
        person->PlaceAtCurrentWayPoint();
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

TEST_F(MapPlaces, ABuildingThatIsNotClickableOrAClickBlockIgnoresTheMouse) {
    CPlace* bank = PlaceOfType(26);
    Fields().PlaceHighlight(26) = 0;
    Frame(bank->GetPosition(), true);
    EXPECT_EQ(bank->m_hovered, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
    Fields().PlaceHighlight(26) = 1;
    Fields().ClickBlockTime() = 0.001f;
    Frame(bank->GetPosition(), true);
    EXPECT_EQ(bank->m_hovered, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
}

TEST_F(MapPlaces, AClickWalksToTheDoorWithTheClickSoundAndAClickWhileWalkingReplans) {
    CPlace* film = PlaceOfType(12);
    Frame(film->GetPosition(), true);
    EXPECT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    ASSERT_GT(person->Path().size(), 2u);
    EXPECT_EQ(static_cast<int>(person->Path().front()), film->m_wayPointIndex);
    EXPECT_EQ(static_cast<int>(person->Path().back()), 0);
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

TEST_F(MapPlaces, AtTheDoorAClickEntersThePlaceThroughTheCurtain) {
    CPlace* bank = PlaceOfType(26);
    MakeCurtains();
    D().currentWayPoint = bank->m_wayPointIndex;
    Frame(bank->GetPosition(), true);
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

TEST_F(MapPlaces, AHomeThatIsAlsoTheWorkPlaceShowsBothIcons) {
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
TEST_F(MapPlaces, TheHomeAndWorkPinsLeaveEveryBuildingsSignClear) {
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

TEST_F(MapPlaces, TheFigureStandsAtTheWalkPositionWithItsIconAbove) {
    D().walkPos[0] = 12.0f;
    D().walkPos[1] = -40.0f;
    map->PlacePlayerFigure();
    auto* legs = dynamic_cast<CSimpleFrameAnim*>(g_MapFigures[0]);
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->GetPosition3D().x, 12.0f);
    EXPECT_EQ(legs->GetPosition3D().z, -40.0f);
    EXPECT_FLOAT_EQ(map->m_icons.m_pIconPlayer->GetPosition3D().z, -39.8f);
    EXPECT_FLOAT_EQ(map->m_icons.m_pHaloPlayer->GetPosition3D().z, -39.9f);
}

// On the way to a building the walking legs play their frames and face the way they move, each
// frame of the game's update; standing, they keep still.
TEST_F(MapPlaces, WalkingTheLegsStepAndFaceTheWayTheyGo) {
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
    // Turning: more than half a unit to the right faces right.
    D().walkPos[0] = 0.0f;
    map->PlacePlayerFigure();
    D().walkPos[0] = 0.4f;
    map->PlacePlayerFigure();
    const float before = car->GetModel()->GetScale().x;
    EXPECT_EQ(before, 1.0f) << "0.4 is no turn";
    D().walkPos[0] = 1.0f;
    map->PlacePlayerFigure();
    EXPECT_EQ(car->GetModel()->GetScale().x, -1.0f);
    D().walkPos[0] = -1.0f;
    map->PlacePlayerFigure();
    EXPECT_EQ(car->GetModel()->GetScale().x, 1.0f);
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
TEST_F(MapPlaces, AClickOnTheBuildingATutorialStepAsksForEndsItsHint) {
    int finished = 0;
    const SPlaceTutorialHooks saved = g_placeTutorial;
    g_placeTutorial.finishHint = [&finished] { ++finished; };
    const struct {
        int step, type, jobSlot;
        bool ends;
    } cases[] = {
        {0, 1, -1, true},  {0, 5, -1, false}, {3, 5, -1, true},  {3, 4, -1, false}, {10, 4, -1, true},
        {10, 5, -1, false}, {14, 19, 19, true}, {14, 4, 19, false}, {17, 12, -1, true}, {18, 26, -1, true},
        {8, 1, -1, true},  {8, 2, -1, false}, {5, 5, -1, false}, {20, 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + ", type " + std::to_string(c.type));
        D().tutorialStep = c.step;
        D().homeType = -1;
        D().dayState = CPersonage::kDayIdle;
        Fields().JobSlot(0) = c.jobSlot;
        Fields().TutorialGate(1) = 1;
        Fields().TutorialGate(2) = 0;
        Fields().HomeButton(EHomeButton::Sleep) = 0;
        finished = 0;
        Frame(Off());
        Frame(PlaceOfType(c.type)->GetPosition(), true);
        EXPECT_EQ(finished, c.ends ? 1 : 0);
        EXPECT_EQ(D().homeType, c.type == 1 ? 1 : -1) << "the FLAT is a homeless player's home at any step";
        const bool night = c.step == 8 && c.type == 1;
        EXPECT_EQ(Fields().TutorialGate(1), night ? 0 : 1);
        EXPECT_EQ(Fields().TutorialGate(2), night ? 1 : 0);
        EXPECT_EQ(Fields().HomeButton(EHomeButton::Sleep), night ? 1 : 0) << "a new player sleeps once sent home";
    }
    g_placeTutorial = saved;
}

} // namespace city_test
