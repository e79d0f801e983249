// SPDX-License-Identifier: GPL-3.0-or-later
// The map reads the city's graph and gives the places their doors: points at the
// map's height, indices only for places that exist, and damaged files as an
// empty city with the places at -1.
#include "CityMapFixture.h"

#include <cstring>

namespace city_test {

namespace {

std::string Int(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string Float(float v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// Two points, (10.5, -3) and (20, 0), linked; then `m` and the given door indices.
std::string TwoPoints(int32_t m, std::vector<int32_t> doors) {
    std::string b = Int(2) + Float(10.5f) + Float(-3.0f) + Float(20.0f) + Float(0.0f);
    b += Float(CWayGraph::kNoLink) + Float(9.96f) + Float(9.96f) + Float(CWayGraph::kNoLink);
    b += Int(m);
    for (int32_t d : doors) b += Int(d);
    return b;
}

} // namespace

TEST_F(CityMap, ReadingTheGraphGivesTheFirstPlacesTheirDoorsAndTheRestNone) {
    Write("two.map", TwoPoints(3, {1, 0, 1}));
    EXPECT_EQ(map->ReadWayGraph(Path("two.map")), 1);
    ASSERT_EQ(map->Graph().Count(), 2);
    EXPECT_EQ(map->Graph().Point(0).x, 10.5f);
    EXPECT_EQ(map->Graph().Point(0).y, 200.0f);
    EXPECT_EQ(map->Graph().Point(0).z, -3.0f);
    EXPECT_EQ(g_pWayGraph, &map->Graph());
    EXPECT_EQ(g_Places[0]->m_wayPointIndex, 1);
    EXPECT_EQ(g_Places[2]->m_wayPointIndex, 1);
    for (size_t k = 3; k < g_Places.size(); ++k) EXPECT_EQ(g_Places[k]->m_wayPointIndex, -1) << k;
}

TEST_F(CityMap, DamagedGraphFilesGiveAnEmptyCityAndPlacesWithoutDoors) {
    const struct { const char* what; std::string bytes; int count; int firstDoor; } cases[] = {
        {"a negative point count", Int(-5), 0, -1},
        {"a point count far beyond the file", Int(1 << 28) + std::string(64, '\0'), 0, -1},
        {"a matrix cut short", TwoPoints(0, {}).substr(0, 30), 0, -1},
        {"more doors than places", TwoPoints(40, std::vector<int32_t>(40, 1)), 2, 1},
        {"a door off the graph", TwoPoints(1, {7}), 2, -1},
        {"no doors at all", TwoPoints(0, {}).substr(0, 4 + 16 + 16), 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("bad.map", c.bytes);
        EXPECT_EQ(map->ReadWayGraph(Path("bad.map")), 1);
        EXPECT_EQ(map->Graph().Count(), c.count);
        EXPECT_EQ(g_Places[0]->m_wayPointIndex, c.firstDoor);
        EXPECT_EQ(g_Places[27]->m_wayPointIndex, c.firstDoor == 1 ? 1 : -1);
    }
    // A missing file: an empty city, and one warning that the character cannot walk.
    const size_t warnings = NewEntries(qelcore::LogLevel::Warning).size();
    map->ReadWayGraph(Path("none.map"));
    EXPECT_EQ(map->Graph().Count(), 0);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), warnings + 1);
}

TEST_F(CityMap, WithoutPlacesNothingAfterTheMatrixIsRead) {
    std::vector<CPlace*> kept;
    kept.swap(g_Places);
    Write("two.map", TwoPoints(-9, {}));   // a count that would be refused if it were read
    const size_t warnings = NewEntries(qelcore::LogLevel::Warning).size();
    map->ReadWayGraph(Path("two.map"));
    EXPECT_EQ(map->Graph().Count(), 2);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), warnings);
    g_Places.swap(kept);
}

TEST_F(CityMap, ReleasingTheMapForgetsItsGraph) {
    ASSERT_EQ(g_pWayGraph, &map->Graph());
    map->ReleaseMapObjects();
    EXPECT_EQ(g_pWayGraph, nullptr);
    EXPECT_EQ(map->Graph().Count(), 0);
    EXPECT_TRUE(g_MapFigures.empty());
    EXPECT_EQ(g_pCurrentMapFigure, nullptr);
    EXPECT_EQ(map->m_weather.m_pStormCloud, nullptr);
    EXPECT_TRUE(map->m_sky.m_clouds.empty());
    // Only the places remain on the map's draw list.
    EXPECT_EQ(g_MapObjects.size(), g_Places.size());
    map->ReleaseMapObjects();   // twice is harmless
}

} // namespace city_test
