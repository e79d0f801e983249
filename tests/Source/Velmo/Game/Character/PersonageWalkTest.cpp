// SPDX-License-Identifier: GPL-3.0-or-later
// Walking along a path: what each second of walking costs, arrival, turning
// home when the day runs short, zero-length stretches and damaged paths.
#include <cmath>
#include <cstring>

#include "EscMenu.h"
#include "WalkCityFixture.h"

namespace walk_test {

namespace {

// One stretch of 315 map units takes one second at the default walking speed.
constexpr float kSecond = 315.0f;

// 0 -- 1 -- 2
// |         |
// 4         3
CWayGraph* Street() {
    // Five points with each straight stretch kSecond long, as in the drawing above; UseGraph takes
    // the returned graph.
    auto* g = new CWayGraph(5);
    g->SetPoint(0, 0, 0);
    g->SetPoint(1, kSecond, 0);
    g->SetPoint(2, 2 * kSecond, 0);
    g->SetPoint(3, 2 * kSecond, kSecond);
    g->SetPoint(4, 0, kSecond);
    g->Link(0, 1);
    g->Link(1, 2);
    g->Link(2, 3);
    g->Link(0, 4);
    return g;
}

using Path = std::vector<uint32_t>;

} // namespace

// Each Walk test starts on Street at way point 0.
class Walk : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        UseGraph(Street());
        D().currentWayPoint = 0;
    }
};

// The place of type 5 has its door at point 3. The path is stored goal first, {3, 2, 1, 0}, with
// pathCount mirroring its size. Three stretches take 3 x 9 = 27 steps of 1/8 s. Three seconds of
// walking cost 6 hours of day time, 15 satiety and 6 fatigue, that is 2, 5 and 2 per second.
TEST_F(Walk, EverySecondToAPlaceCostsDayTimeSatietyAndFatigue) {
    AddPlace(5, 3);
    ASSERT_EQ(pers->WalkToWayPoint(3), 1);
    EXPECT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    EXPECT_EQ(pers->Path(), (Path{3, 2, 1, 0}));
    EXPECT_EQ(D().pathCount, 4);

    // 1/8 s steps add exactly 1/8 of a stretch: 8 walking steps, then one that
    // moves on to the next stretch.
    for (int i = 0; i < 4; ++i) pers->UpdateWalk(0.125f, 0);
    pers->UpdateWalk(0.125f, 0);
    // After five steps the progress is 0.625, but the position still shows the 0.5 computed before
    // the fifth step advanced it.
    EXPECT_EQ(D().walkPos[0], 0.5f * kSecond);   // the position is drawn before the step moves on
    EXPECT_EQ(D().walkPos[1], 0.0f);
    EXPECT_EQ(D().walkProgress, 0.625f);

    // Adds the five steps already taken to those WalkWhile counts until the character leaves the
    // walking state.
    const int steps = 5 + WalkWhile(CPersonage::kDayWalkToPlace, 0.125f, 0);
    EXPECT_EQ(steps, 3 * 9);
    EXPECT_EQ(D().dayState, CPersonage::kDayInPlace);
    EXPECT_EQ(D().currentWayPoint, 3);
    EXPECT_TRUE(pers->Path().empty());
    EXPECT_EQ(D().pathCount, 0);
    EXPECT_EQ(D().walkPos[0], 2 * kSecond);
    EXPECT_EQ(D().walkPos[1], kSecond);
    // Three seconds of walking.
    EXPECT_EQ(D().dayTimeLeft, 25.0f - 6.0f);
    EXPECT_EQ(D().satiety, 45.0f - 15.0f);
    EXPECT_EQ(D().fatigue, 6.0f);
}

// Point 4 has no building, so arrival ends in the idle state rather than in a place, and a new
// walk is accepted at once.
TEST_F(Walk, ArrivingWhereNoBuildingStandsLeavesTheCharacterFree) {
    AddPlace(5, 3);
    ASSERT_EQ(pers->WalkToWayPoint(4), 1);
    WalkWhile(CPersonage::kDayWalkToPlace, 0.125f, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(D().currentWayPoint, 4);
    EXPECT_EQ(pers->WalkToWayPoint(3), 1);   // and it can walk on
}

// The home is type 2 with its door at point 3, and GoHome sets homeMarks[0]. At 800 units per
// second one stretch takes 315 / 800 = 0.394 s, so 40 or 41 steps of 0.01 s. Arriving starts the
// night, and the walk costs no day time, satiety or fatigue.
TEST_F(Walk, TheWalkHomeIsFastAndFree) {
    AddPlace(2, 3);
    D().homeType = 2;
    pers->GoHome();
    ASSERT_EQ(D().dayState, CPersonage::kDayWalkHome);
    EXPECT_EQ(pers->Path(), (Path{3, 2, 1, 0}));
    EXPECT_EQ(D().homeMarks[0], 1);
    // 800 units a second: three stretches of 315 need 3 x 315 / 800 = 1.18 s.
    const int steps = WalkWhile(CPersonage::kDayWalkHome, 0.01f, 1);
    EXPECT_GE(steps, 3 * 40);
    EXPECT_LE(steps, 3 * 41);
    EXPECT_EQ(D().dayState, CPersonage::kDayNight);
    EXPECT_EQ(D().currentWayPoint, 3);
    EXPECT_EQ(D().dayTimeLeft, 25.0f);
    EXPECT_EQ(D().satiety, 45.0f);
    EXPECT_EQ(D().fatigue, 0.0f);
}

// The home's door is the first place of the home's type, as the game's screens find it.
TEST_F(Walk, TheWalkHomeLeadsToTheFirstPlaceOfTheHomeType) {
    // Rows cover the first matching place winning and a place of another type before it. In the
    // last row the first place of the type has door -1, so there is no walk and one error.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> places;   // building type, door
        Path path;                                 // empty: no walk home
    } cases[] = {
        {"two places of the type: the first", {{2, 3}, {2, 4}}, {3, 2, 1, 0}},
        {"after a place of another type", {{5, 4}, {2, 3}, {2, 4}}, {3, 2, 1, 0}},
        {"the first has no door yet", {{2, -1}, {2, 4}}, {}},
    };
    // logStart is not reset between rows, so the expected error count grows by one with each row
    // that has no door.
    size_t errors = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Places are heap objects held in g_Places; each row deletes them and builds its own set.
        for (CPlace* p : g_Places) delete p;
        g_Places.clear();
        for (auto [type, door] : c.places) AddPlace(type, door);
        D().dayState = CPersonage::kDayIdle;
        D().currentWayPoint = 0;
        D().homeType = 2;
        pers->Path().clear();
        pers->GoHome();
        EXPECT_EQ(pers->Path(), c.path);
        EXPECT_EQ(D().dayState, c.path.empty() ? CPersonage::kDayIdle : CPersonage::kDayWalkHome);
        if (c.path.empty()) ++errors;
        EXPECT_EQ(NewEntries(qelcore::LogLevel::Error).size(), errors) << "TiedNode is not defined! when no door";
    }
}

TEST_F(Walk, AStretchTheDayCannotPayForTurnsTheCharacterHome) {
    // Stretch 1 -> 2 needs 0.6 s of walking, which costs 1.2 hours.
    auto* g = new CWayGraph(3);
    g->SetPoint(1, 189.0f, 0);
    g->SetPoint(2, 378.0f, 0);
    g->Link(0, 1);
    g->Link(1, 2);
    UseGraph(g);
    AddPlace(1, 0);
    AddPlace(8, 2);
    D().homeType = 1;
    struct SCase { float hoursLeft; int stateAfter; };
    for (const SCase c : {SCase{1.0f, CPersonage::kDayWalkHome}, SCase{1.25f, CPersonage::kDayWalkToPlace}}) {
        D().dayState = CPersonage::kDayIdle;
        D().currentWayPoint = 1;
        D().dayTimeLeft = c.hoursLeft;
        ASSERT_EQ(pers->WalkToWayPoint(2), 1);
        pers->UpdateWalk(0.1f, 0);
        EXPECT_EQ(D().dayState, c.stateAfter) << c.hoursLeft;
    }
    // The second walk went on: 0.1 s paid.
    EXPECT_FLOAT_EQ(D().dayTimeLeft, 1.05f);

    D().dayState = CPersonage::kDayIdle;
    D().currentWayPoint = 1;
    D().dayTimeLeft = 1.0f;
    pers->WalkToWayPoint(2);
    pers->UpdateWalk(0.1f, 0);
    // Turning replaces the path with the way back from point 1 to the door at 0, without charging
    // the 0.1 s just updated.
    EXPECT_EQ(pers->Path(), (Path{0, 1}));
    EXPECT_EQ(D().dayTimeLeft, 1.0f);   // turning costs nothing
    WalkWhile(CPersonage::kDayWalkHome, 0.05f, 1);
    EXPECT_EQ(D().dayState, CPersonage::kDayNight);
    EXPECT_EQ(D().currentWayPoint, 0);
}

// With no home place the 2-hour stretch cannot be paid for. One "TiedNode is not defined!" error
// is logged, the night starts at point 0 and the path is cleared. A further update finds no path
// and logs nothing more.
TEST_F(Walk, WithNoHomeTheNightStartsWhereTheDayRanOut) {
    AddPlace(5, 3);
    D().dayTimeLeft = 0.5f;
    ASSERT_EQ(pers->WalkToWayPoint(3), 1);
    pers->UpdateWalk(0.1f, 0);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Error), std::vector<std::wstring>{L"TiedNode is not defined!"});
    EXPECT_EQ(D().dayState, CPersonage::kDayNight);
    EXPECT_TRUE(pers->Path().empty());
    EXPECT_EQ(D().pathCount, 0);
    pers->UpdateWalk(0.1f, 0);   // nothing left to walk, nothing more logged
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Error).size(), 1u);
}

// Each case builds a new character and resets logStart, so state and log counts start clean. The
// walk-home and night states make GoHome do nothing and leave homeMarks[0] at 0. Every other state
// sets homeMarks[0], even when the home is missing and an error is logged. An open home screen, or
// standing at the door, starts the night with no path.
TEST_F(Walk, GoingHomeByState) {
    AddPlace(3, 2);
    struct SCase {
        const char* what;
        int state, homeType, homeSwitch, at;
        int stateAfter;
        Path path;
        bool error;
    };
    const SCase cases[] = {
        {"already walking home", CPersonage::kDayWalkHome, 3, 0, 0, CPersonage::kDayWalkHome, {}, false},
        {"night", CPersonage::kDayNight, 3, 0, 0, CPersonage::kDayNight, {}, false},
        {"home screen was open", CPersonage::kDayInPlace, 3, 1, 0, CPersonage::kDayNight, {}, false},
        {"home is two stretches away", CPersonage::kDayIdle, 3, 0, 0, CPersonage::kDayWalkHome, {2, 1, 0}, false},
        {"standing at the home's door", CPersonage::kDayInPlace, 3, 0, 2, CPersonage::kDayNight, {}, false},
        {"no place of the home's type", CPersonage::kDayIdle, 2, 0, 0, CPersonage::kDayIdle, {}, true},
        {"no home at all", CPersonage::kDayInPlace, -1, 0, 0, CPersonage::kDayInPlace, {}, true},
    };
    for (const SCase& c : cases) {
        pers = std::make_unique<CPersonage>(nullptr, nullptr);
        logStart = qelcore::GetLogEntries().size();
        D().dayState = c.state;
        D().homeType = c.homeType;
        D().homeSwitch = c.homeSwitch;
        D().currentWayPoint = c.at;
        pers->GoHome();
        EXPECT_EQ(D().dayState, c.stateAfter) << c.what;
        EXPECT_EQ(pers->Path(), c.path) << c.what;
        EXPECT_EQ(D().pathCount, static_cast<int>(c.path.size())) << c.what;
        EXPECT_EQ(NewEntries(qelcore::LogLevel::Error).size(), c.error ? 1u : 0u) << c.what;
        const bool ran = c.state != CPersonage::kDayWalkHome && c.state != CPersonage::kDayNight;
        EXPECT_EQ(D().homeMarks[0], ran ? 1 : 0) << c.what;
    }
}

// Points 0 and 1 share a spot but are given distance 1 explicitly. A zero-length stretch completes
// on an update of 0 s, homeward or not, without charging day time, and the position stays on the
// spot. The next update moves on to {2, 1}. The real stretch does not move at 0 s, and then takes
// 8 steps plus 1 to arrive.
TEST_F(Walk, AZeroLengthStretchIsWalkedAtOnceEvenWithoutTime) {
    auto* g = new CWayGraph(3);
    g->SetPoint(0, 50.0f, 50.0f);
    g->SetPoint(1, 50.0f, 50.0f);   // the same spot
    g->SetPoint(2, 50.0f, 50.0f + kSecond);
    g->SetDistance(0, 1, 1.0f);
    g->SetDistance(1, 0, 1.0f);
    g->Link(1, 2);
    UseGraph(g);
    AddPlace(9, 2);
    ASSERT_EQ(pers->WalkToWayPoint(2), 1);
    ASSERT_EQ(pers->Path(), (Path{2, 1, 0}));
    for (int homeward : {0, 1}) {
        D().walkProgress = 0.0f;
        pers->UpdateWalk(0.0f, homeward);   // the update right after a load
        EXPECT_EQ(D().walkProgress, 1.0f) << homeward;
        EXPECT_EQ(D().walkPos[0], 50.0f);
        EXPECT_EQ(D().walkPos[1], 50.0f);
    }
    EXPECT_EQ(D().dayTimeLeft, 25.0f);
    pers->UpdateWalk(0.0f, 0);
    EXPECT_EQ(pers->Path(), (Path{2, 1}));
    pers->UpdateWalk(0.0f, 0);   // a real stretch does not move without time
    EXPECT_EQ(D().walkProgress, 0.0f);
    EXPECT_EQ(WalkWhile(CPersonage::kDayWalkToPlace, 0.125f, 0), 9);
    EXPECT_EQ(D().dayState, CPersonage::kDayInPlace);
    EXPECT_TRUE(std::isfinite(D().walkPos[0]) && std::isfinite(D().walkPos[1]));
}

// Point 70 is beyond the five-point graph. The update logs one warning, clears the path and puts
// the character idle at point 0.
TEST_F(Walk, APathThroughPointsTheCityLacksPutsTheCharacterBackAtTheStart) {
    pers->Path() = {1, 70};
    D().pathCount = 2;
    D().dayState = CPersonage::kDayWalkToPlace;
    D().currentWayPoint = 3;
    pers->UpdateWalk(0.1f, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(D().currentWayPoint, 0);
    EXPECT_TRUE(pers->Path().empty());
    EXPECT_EQ(D().pathCount, 0);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), 1u);
}

// A path holding only its goal counts as arrival there. Point 2 is the door of a type 6 place, so
// the character ends in the place.
TEST_F(Walk, APathOfOnePointIsAnArrival) {
    AddPlace(6, 2);
    pers->Path() = {2};
    D().dayState = CPersonage::kDayWalkToPlace;
    pers->UpdateWalk(0.1f, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayInPlace);
    EXPECT_EQ(D().currentWayPoint, 2);
    EXPECT_TRUE(pers->Path().empty());
}

// WalkToWayPoint refuses the current point and a point beyond the graph. When the target changes
// mid-stretch, the current stretch 0 -> 1 is kept with its progress 0.125, and the new route
// starts from 1. A goal at that stretch's end shortens the path to {1, 0}. A new goal on the last
// stretch is refused. Walk-home, night and in-place states refuse every goal.
TEST_F(Walk, PlanningAWalk) {
    EXPECT_EQ(pers->WalkToWayPoint(0), 0);    // there already
    EXPECT_EQ(pers->WalkToWayPoint(9), 0);    // no such point
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
    EXPECT_TRUE(pers->Path().empty());

    ASSERT_EQ(pers->WalkToWayPoint(3), 1);
    pers->UpdateWalk(0.125f, 0);
    // Turning while under way: the stretch 0 -> 1 is finished first.
    ASSERT_EQ(pers->WalkToWayPoint(4), 1);
    EXPECT_EQ(pers->Path(), (Path{4, 0, 1, 0}));
    EXPECT_EQ(D().walkProgress, 0.125f);
    ASSERT_EQ(pers->WalkToWayPoint(1), 1);   // the goal is the stretch's end
    EXPECT_EQ(pers->Path(), (Path{1, 0}));
    EXPECT_EQ(pers->WalkToWayPoint(3), 0);   // on the last stretch the walk just ends
    EXPECT_EQ(pers->Path(), (Path{1, 0}));

    for (int state : {CPersonage::kDayWalkHome, CPersonage::kDayNight, CPersonage::kDayInPlace}) {
        D().dayState = state;
        EXPECT_EQ(pers->WalkToWayPoint(3), 0) << state;
        EXPECT_EQ(pers->Path(), (Path{1, 0}));
    }
}

// Cutting both directions between 1 and 2 leaves point 3 unreachable, so the walk is refused and
// state and count stay as they were.
TEST_F(Walk, UnreachableGoalsChangeNothing) {
    auto* g = Street();
    g->SetDistance(1, 2, CWayGraph::kNoLink);
    g->SetDistance(2, 1, CWayGraph::kNoLink);
    UseGraph(g);
    EXPECT_EQ(pers->WalkToWayPoint(3), 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(D().pathCount, 0);
}

// Without a graph, UpdateWalk changes no byte of the record and WalkToWayPoint refuses.
TEST_F(Walk, WithoutAGraphNobodyWalks) {
    UseGraph(nullptr);
    pers->Path() = {1, 0};
    D().dayState = CPersonage::kDayWalkToPlace;
    const SPersonageData before = D();
    pers->UpdateWalk(0.5f, 0);
    EXPECT_EQ(std::memcmp(&before, &D(), sizeof before), 0);
    D().dayState = CPersonage::kDayIdle;
    EXPECT_EQ(pers->WalkToWayPoint(1), 0);
}

// Point 0 is moved to (-12, 34) to show that ResetPosition reads its coordinates from the graph.
// The walk state, reserve, progress and path are all cleared.
TEST_F(Walk, ResetPositionRestsOnPointZero) {
    UseGraph(Street());
    g_pWayGraph->SetPoint(0, -12.0f, 34.0f);
    pers->Path() = {3, 2};
    D().pathCount = 2;
    D().dayState = CPersonage::kDayWalkToPlace;
    D().walkReserved = 5;
    D().walkProgress = 0.4f;
    D().currentWayPoint = 2;
    pers->ResetPosition();
    EXPECT_EQ(D().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(D().walkReserved, 0);
    EXPECT_EQ(D().walkProgress, 0.0f);
    EXPECT_EQ(D().currentWayPoint, 0);
    EXPECT_EQ(D().pathCount, 0);
    EXPECT_TRUE(pers->Path().empty());
    EXPECT_EQ(D().walkPos[0], -12.0f);
    EXPECT_EQ(D().walkPos[1], 34.0f);
}

} // namespace walk_test

namespace walk_test {

// Arrival at a door: the character is in the place only when the curtain took the start;
// otherwise it is idle at the door (clicks count again), or, with the curtain busy, waits there.
TEST_F(Walk, ArrivalEntersOnlyThroughACurtainThatTakesTheStart) {
    // Row order matters: only the last row starts the curtain and leaves it busy, and the assert
    // checks that no earlier row did so. The no-curtain row clears g_blind, and the end of each
    // row restores it.
    enum EWorld { kEnterable, kNoPlace, kNoCurtain, kNoScreens };
    const struct {
        const char* what;
        EWorld world;
        int state;
        bool started;
    } cases[] = {
        {"no building at the door", kNoPlace, CPersonage::kDayIdle, false},
        {"no curtain", kNoCurtain, CPersonage::kDayIdle, false},
        {"no day screens to find the place", kNoScreens, CPersonage::kDayIdle, false},
        // Last: the curtain it starts stays busy.
        {"a place the curtain opens", kEnterable, CPersonage::kDayInPlace, true},
    };
    // Installed as the day screens in every row except the one that installs null.
    CDayScreens gameScreens;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (CPlace* p : g_Places) delete p;
        g_Places.clear();
        ASSERT_EQ(curtain.m_alpha, 0.0f) << "an earlier row left the curtain running";
        CPlace* place = c.world == kNoPlace ? nullptr : AddPlace(5, 1);
        if (c.world == kNoCurtain) g_blind = nullptr;
        IDayScreens::Install(c.world == kNoScreens ? nullptr : &gameScreens);
        D().dayState = CPersonage::kDayIdle;
        D().currentWayPoint = 0;
        ASSERT_EQ(pers->WalkToWayPoint(1), 1);
        WalkWhile(CPersonage::kDayWalkToPlace, 0.125f, 0, 100);
        EXPECT_EQ(D().dayState, c.state);
        EXPECT_EQ(D().currentWayPoint, 1);
        EXPECT_TRUE(pers->Path().empty());
        EXPECT_EQ(curtain.m_alpha > 0.0f, c.started);
        // The started curtain holds the place in its place slot as its target.
        if (c.started) { EXPECT_EQ(curtain.m_slots[CBlind::kSlotPlace], dynamic_cast<ICurtainTarget*>(place)); }
        g_blind = &curtain;
    }
}

// The player leaves for the main menu while she walks: she reaches the door under that curtain.
TEST_F(Walk, WithTheCurtainBusyTheCharacterWaitsAtTheDoorAndEntersOnceItIsFree) {
    // The place's door is point 1, one stretch away. EscBCExit makes the curtain busy before the
    // walk ends. The character stops at the door, still walking, with path {1} and nothing in the
    // curtain's place slot. Once the curtain finishes, at most 200 x 0.02 = 4 s later, the next
    // update enters the place.
    AddPlace(5, 1);
    ASSERT_EQ(pers->WalkToWayPoint(1), 1);
    EscBCExit();
    ASSERT_EQ(curtain.m_active, 1);
    for (int i = 0; i < 20; ++i) pers->UpdateWalk(0.125f, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayWalkToPlace);
    EXPECT_EQ(D().currentWayPoint, 1);
    EXPECT_EQ(pers->Path(), (Path{1}));
    EXPECT_EQ(D().walkPos[0], kSecond);
    EXPECT_EQ(curtain.m_slots[CBlind::kSlotPlace], nullptr);
    for (int i = 0; i < 200 && curtain.m_active; ++i) curtain.Update(0.02f);
    ASSERT_EQ(curtain.m_active, 0);
    pers->UpdateWalk(0.125f, 0);
    EXPECT_EQ(D().dayState, CPersonage::kDayInPlace);
    EXPECT_TRUE(pers->Path().empty());
}

} // namespace walk_test
