// SPDX-License-Identifier: GPL-3.0-or-later
// The authored city: the game's own city map file read by the game's loader,
// the places given their doors, and walks across it.
#include <cmath>
#include <filesystem>
#include <set>

#include "WalkCityFixture.h"
#include "MainFrame.h"

namespace walk_test {

namespace {

constexpr int kStartPoint = 61;
constexpr int kResetPoint = 0;

} // namespace

class AuthoredCity : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // One place per building type in type order, as the buildings list holds them.
        for (int type = 1; type <= kBuildingTypeCount; ++type) AddPlace(type, -1);
        const std::filesystem::path cwd = std::filesystem::current_path();
        std::filesystem::current_path(RW_GAME_DIR);
        cityMap.ReadWayGraph();   // the map holds the graph the walk uses
        std::filesystem::current_path(cwd);
        ASSERT_NE(g_pWayGraph, nullptr);
        ASSERT_GT(g_pWayGraph->Count(), 0) << "DataLoc\\Maps\\city.map did not load";
    }
    void TearDown() override {
        cityMap.ReleaseMapObjects();   // the graph is the map's: the fixture must not delete it
        CityTest::TearDown();
    }
    const CWayGraph& G() const { return *g_pWayGraph; }
    int Door(int type) const { return g_Places[type - 1]->m_wayPointIndex; }
    // Walks in steps of 1/60 s until the state changes; the seconds walked.
    float WalkOut(int state, int homeward) {
        const int steps = WalkWhile(state, 1.0f / 60.0f, homeward, 60 * 600);
        return steps / 60.0f;
    }
    float PathLength(const std::vector<uint32_t>& path) const {
        float total = 0.0f;
        for (size_t i = 0; i + 1 < path.size(); ++i) total += G().Distance(path[i + 1], path[i]);
        return total;
    }
    CMainFrame cityMap{nullptr};
};

TEST_F(AuthoredCity, HasTheStartAndResetPointsAndASymmetricConnectedGraph) {
    const int n = G().Count();
    ASSERT_GE(n, 62);
    EXPECT_TRUE(G().IsPoint(kStartPoint));
    EXPECT_TRUE(G().IsPoint(kResetPoint));
    int links = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(G().Point(i).y, 200.0f);
        EXPECT_EQ(G().Distance(i, i), CWayGraph::kNoLink) << i;
        for (int j = 0; j < n; ++j) {
            const float d = G().Distance(i, j);
            EXPECT_EQ(d, G().Distance(j, i)) << i << " " << j;
            if (i == j || d == CWayGraph::kNoLink) continue;
            ++links;
            EXPECT_NEAR(d, CVector3::Length(G().Point(i) - G().Point(j)), 0.01f) << i << " " << j;
        }
    }
    EXPECT_GT(links / 2, n);   // streets form loops, not a bare tree
    // Every point can be reached from the start.
    for (int i = 0; i < n; ++i) {
        if (i == kStartPoint) continue;
        std::vector<uint32_t> path;
        EXPECT_TRUE(FindShortestPath(kStartPoint, i, path, G().Rows(), n)) << i;
    }
}

TEST_F(AuthoredCity, EveryBuildingHasItsOwnDoor) {
    std::set<int> doors;
    for (int type = 1; type <= kBuildingTypeCount; ++type) {
        const int door = Door(type);
        EXPECT_TRUE(G().IsPoint(door)) << type;
        EXPECT_NE(door, kStartPoint);
        EXPECT_NE(door, kResetPoint);
        doors.insert(door);
    }
    EXPECT_EQ(doors.size(), static_cast<size_t>(kBuildingTypeCount));
}

TEST_F(AuthoredCity, ANewCharacterWalksFromTheStationToTheStadiumAndHome) {
    pers = std::make_unique<CPersonage>(nullptr, nullptr);
    ASSERT_EQ(D().currentWayPoint, kStartPoint);
    const float hours = D().dayTimeLeft;
    const float satiety = D().satiety;

    ASSERT_EQ(pers->WalkToWayPoint(Door(11)), 1);
    const float length = PathLength(pers->Path());
    const float seconds = WalkOut(CPersonage::kDayWalkToPlace, 0);
    ASSERT_EQ(D().dayState, CPersonage::kDayInPlace);
    EXPECT_EQ(D().currentWayPoint, Door(11));
    EXPECT_EQ(D().pathCount, 0);
    // The walk took its length at 315 units a second, give or take a frame per stretch.
    const float walked = length / 315.0f;
    EXPECT_GE(seconds, walked);
    EXPECT_LE(seconds, walked + 0.5f);
    EXPECT_LT(D().dayTimeLeft, hours - 2.0f * walked + 0.01f);
    EXPECT_GT(D().dayTimeLeft, hours - 2.0f * seconds - 0.01f);
    EXPECT_NEAR(satiety - D().satiety, 5.0f * (hours - D().dayTimeLeft) / 2.0f, 0.01f);
    const CVector3& door = G().Point(Door(11));
    EXPECT_EQ(D().walkPos[0], door.x);
    EXPECT_EQ(D().walkPos[1], door.z);

    // Leaving the stadium (the curtain takes her out), the character goes home to the first apartment.
    CPersonage* const game = g_pPersonage;
    g_pPersonage = pers.get();   // the game's character, as the place reads her
    g_Places[10]->CurtainLeave();
    g_pPersonage = game;
    ASSERT_EQ(D().dayState, CPersonage::kDayIdle);
    D().homeType = 1;
    const float before = D().dayTimeLeft;
    pers->GoHome();
    ASSERT_EQ(D().dayState, CPersonage::kDayWalkHome);
    WalkOut(CPersonage::kDayWalkHome, 1);
    EXPECT_EQ(D().dayState, CPersonage::kDayNight);
    EXPECT_EQ(D().currentWayPoint, Door(1));
    EXPECT_EQ(D().dayTimeLeft, before);
}

TEST_F(AuthoredCity, TheRiverIsCrossedOnlyAtABridge) {
    // The stadium and the car dealer lie across the river from the office
    // quarter; the straight street between them has no bridge.
    pers = std::make_unique<CPersonage>(nullptr, nullptr);
    D().currentWayPoint = Door(20);   // office
    ASSERT_EQ(pers->WalkToWayPoint(Door(19)), 1);   // car dealer
    const float length = PathLength(pers->Path());
    const float straight = CVector3::Length(G().Point(Door(20)) - G().Point(Door(19)));
    EXPECT_GT(length, straight * 1.5f);
}

TEST_F(AuthoredCity, TheDayRunsOutOnTheWayAndTheCharacterTurnsHome) {
    pers = std::make_unique<CPersonage>(nullptr, nullptr);
    D().homeType = 2;
    D().dayTimeLeft = 3.0f;   // 1.5 s of walking
    ASSERT_EQ(pers->WalkToWayPoint(Door(12)), 1);   // the film studio, across the city
    WalkOut(CPersonage::kDayWalkToPlace, 0);
    ASSERT_EQ(D().dayState, CPersonage::kDayWalkHome);
    EXPECT_GE(D().dayTimeLeft, 0.0f);
    WalkOut(CPersonage::kDayWalkHome, 1);
    EXPECT_EQ(D().dayState, CPersonage::kDayNight);
    EXPECT_EQ(D().currentWayPoint, Door(2));
    EXPECT_EQ(D().homeMarks[0], 1);
}

TEST_F(AuthoredCity, ADayOnFootFromTheStationToTheNight) {
    pers = std::make_unique<CPersonage>(nullptr, nullptr);
    D().homeType = 1;
    // Breakfast at the cafe.
    ASSERT_EQ(pers->WalkToWayPoint(Door(5)), 1);
    WalkOut(CPersonage::kDayWalkToPlace, 0);
    ASSERT_EQ(D().dayState, CPersonage::kDayInPlace);
    ASSERT_EQ(pers->SpendTime(-2.0f, 5.0f, 30.0f, 2.0f), 1);
    D().dayState = CPersonage::kDayIdle;   // leaving the place
    curtain.ResetClear();
    // Then the shops, one after the other, until the day no longer pays for the way.
    int visits = 0;
    const int shops[] = {16, 14, 15, 8, 7, 13, 25, 21, 23, 12};
    for (int type : shops) {
        if (D().dayState != CPersonage::kDayIdle) break;
        ASSERT_EQ(pers->WalkToWayPoint(Door(type)), 1) << type;
        WalkOut(CPersonage::kDayWalkToPlace, 0);
        if (D().dayState != CPersonage::kDayInPlace) break;
        EXPECT_EQ(D().currentWayPoint, Door(type));
        ++visits;
        pers->SpendTime(-1.0f, 2.0f, 0.0f, 1.0f);
        D().dayState = CPersonage::kDayIdle;
        curtain.ResetClear();
    }
    EXPECT_GT(visits, 0);
    ASSERT_EQ(D().dayState, CPersonage::kDayWalkHome) << "the day ran out on the way";
    WalkOut(CPersonage::kDayWalkHome, 1);
    EXPECT_EQ(D().dayState, CPersonage::kDayNight);
    EXPECT_EQ(D().currentWayPoint, Door(1));
    EXPECT_GE(D().dayTimeLeft, 0.0f);
    EXPECT_EQ(D().pathCount, 0);
    EXPECT_EQ(D().homeMarks[0], 1);
}

TEST_F(AuthoredCity, ResetPositionGoesToTheCentralSquare) {
    pers->ResetPosition();
    EXPECT_EQ(D().currentWayPoint, kResetPoint);
    EXPECT_EQ(D().walkPos[0], G().Point(kResetPoint).x);
    EXPECT_EQ(D().walkPos[1], G().Point(kResetPoint).z);
}

} // namespace walk_test
