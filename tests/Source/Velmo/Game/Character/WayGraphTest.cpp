// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the city's way graph: the file image, what follows the matrix, and
// damaged files that must not be trusted.
#include <cmath>
#include <cstring>
#include <limits>

#include <filesystem>
#include <fstream>

#include "GameHarness.h"
#include "WalkFixture.h"
#include "WayGraph.h"
#include "qelcore/Path.h"

namespace walk_test {

namespace {

// The value's raw bytes are appended in the machine's byte order, so tests can build counts and
// fields without a whole graph.
template <class T> void Put(std::string& out, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.append(raw, sizeof(T));
}

// Three points in a row, linked 0-1 and 1-2.
CWayGraph Line() {
    // From (10.5, -3) to (13.5, 1) is dx 3, dz 4, so the link is 5 long. From there to (13.5, 11)
    // it is 10. Points 0 and 2 stay unlinked.
    CWayGraph g(3);
    g.SetPoint(0, 10.5f, -3.0f);
    g.SetPoint(1, 13.5f, 1.0f);
    g.SetPoint(2, 13.5f, 11.0f);
    g.Link(0, 1);
    g.Link(1, 2);
    return g;
}

} // namespace

// PersonageTest supplies logStart and NewEntries, which count only the log entries written after
// logStart.
class WayGraphRead : public PersonageTest {};

TEST_F(WayGraphRead, ReadsWhatWasWrittenWithPointsAtTheMapHeight) {
    const std::string bytes = Line().ToBytes({2, -1, 0});
    // The file is a fixed 8 bytes, then 8 per point for x and z, 4 per entry of the 3 x 3 matrix
    // and 4 per place index: 8 + 24 + 36 + 12 = 80.
    ASSERT_EQ(bytes.size(), 8u + 8 * 3 + 4 * 9 + 4 * 3);
    CWayGraph g;
    std::vector<int> places;
    ASSERT_TRUE(g.LoadFromBytes(bytes, 5, &places));
    ASSERT_EQ(g.Count(), 3);
    EXPECT_EQ(g.Point(0).x, 10.5f);
    // Only x and z are stored, and every point is read back at height 200.
    EXPECT_EQ(g.Point(0).y, 200.0f);
    EXPECT_EQ(g.Point(0).z, -3.0f);
    EXPECT_EQ(g.Distance(0, 1), 5.0f);
    EXPECT_EQ(g.Distance(1, 0), 5.0f);
    EXPECT_EQ(g.Distance(1, 2), 10.0f);
    EXPECT_EQ(g.Distance(0, 2), CWayGraph::kNoLink);
    EXPECT_EQ(g.Distance(1, 1), CWayGraph::kNoLink);
    EXPECT_EQ(places, (std::vector<int>{2, -1, 0}));
    // Writing the loaded graph with the places read gives the same 80 bytes back.
    EXPECT_EQ(g.ToBytes(places), bytes);
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Warning).empty());
}

TEST_F(WayGraphRead, PlaceIndicesAreReadOnlyForPlacesThatExist) {
    const std::string bytes = Line().ToBytes({2, 1, 0});
    struct SCase { size_t places; std::vector<int> expected; bool warns; };
    const SCase cases[] = {
        {0, {}, false},           // no places: nothing after the matrix is read
        {3, {2, 1, 0}, false},
        {5, {2, 1, 0}, false},    // fewer indices than places: the rest keep theirs
        {2, {2, 1}, true},        // more indices than places: cut, with a warning
    };
    // logStart is moved for each case, so the warning count belongs to that load alone.
    for (const SCase& c : cases) {
        logStart = qelcore::GetLogEntries().size();
        CWayGraph g;
        // The list starts as {99} so each case shows it being replaced, not added to.
        std::vector<int> places{99};
        EXPECT_TRUE(g.LoadFromBytes(bytes, c.places, &places));
        EXPECT_EQ(places, c.expected) << c.places;
        EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), c.warns ? 1u : 0u) << c.places;
    }
}

TEST_F(WayGraphRead, DamagedFilesGiveAnEmptyGraphAndAWarning) {
    // huge keeps everything of the good file after its first four bytes behind a count of the
    // largest int32.
    const std::string good = Line().ToBytes({0});
    std::string negative;
    Put<int32_t>(negative, -3);
    std::string huge;
    Put<int32_t>(huge, std::numeric_limits<int32_t>::max());
    huge += good.substr(4);
    struct SCase { const char* what; std::string bytes; };
    // Each cut ends the file before the bytes its count of 3 needs: after 4 + 8 * 2 bytes, or
    // after 4 + 8 * 3 + 4 * 8.
    const SCase cases[] = {
        {"negative count", negative},
        {"a count far beyond the file", huge},
        {"ends inside the points", good.substr(0, 4 + 8 * 2)},
        {"ends inside the matrix", good.substr(0, 4 + 8 * 3 + 4 * 8)},
    };
    for (const SCase& c : cases) {
        logStart = qelcore::GetLogEntries().size();
        CWayGraph g;
        // On failure, the places list is emptied as well as the graph, and each case gives exactly
        // one warning.
        std::vector<int> places{5};
        EXPECT_FALSE(g.LoadFromBytes(c.bytes, 3, &places)) << c.what;
        EXPECT_EQ(g.Count(), 0) << c.what;
        EXPECT_TRUE(places.empty()) << c.what;
        EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), 1u) << c.what;
    }
}

// A file is written to a fresh temporary folder, read through the wide path, then written back to
// compare the bytes. The removal's error_code keeps a failed cleanup from throwing.
TEST_F(WayGraphRead, ReadsAFileByItsPath) {
    const std::filesystem::path dir = rwtest::MakeTempFolder("waygraph");
    const std::string bytes = Line().ToBytes({1});
    std::ofstream(dir / "city.map", std::ios::binary) << bytes;
    CWayGraph g;
    std::vector<int> places;
    ASSERT_TRUE(g.Load(qelcore::ToWide(dir / "city.map"), 1, &places));
    EXPECT_EQ(g.ToBytes(places), bytes);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A city without ways is one the character cannot walk: each kind of empty says so once.
TEST_F(WayGraphRead, AnEmptyOrMissingFileIsAnEmptyCityAndAWarning) {
    // Two zero int32 fields give a count of 0 with nothing after it.
    std::string zero;
    Put<int32_t>(zero, 0);
    Put<int32_t>(zero, 0);
    const struct { const char* what; std::string bytes; const wchar_t* warning; } cases[] = {
        {"no file", {}, L"City ways: DataLoc\\Maps\\no_such_city.map cannot be read; the character cannot walk."},
        {"a count of 0", zero, L"City ways: the file has no way points; the character cannot walk."},
        {"an empty file", "", L"City ways: the file has no way points; the character cannot walk."},
    };
    for (const auto& c : cases) {
        logStart = qelcore::GetLogEntries().size();
        // Starting from the loaded three-point line shows that a failed load also empties a graph
        // that was already filled.
        CWayGraph g = Line();
        std::vector<int> places{1};
        // Only the missing-file case goes through Load, and its warning names the path it was
        // given.
        if (std::string(c.what) == "no file") EXPECT_FALSE(g.Load(L"DataLoc\\Maps\\no_such_city.map", 3, &places));
        else EXPECT_FALSE(g.LoadFromBytes(c.bytes, 3, &places)) << c.what;
        EXPECT_EQ(g.Count(), 0) << c.what;
        EXPECT_TRUE(places.empty()) << c.what;
        const auto warnings = NewEntries(qelcore::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_EQ(warnings[0], c.warning) << c.what;
    }
}

TEST_F(WayGraphRead, UnusableLinksAndPlacesOffTheGraphAreDropped) {
    CWayGraph line = Line();
    // A negative, a NaN and an infinite length are each read back as no link, while the reverse
    // link 1 to 2 keeps its 10.
    line.SetDistance(0, 2, -4.0f);
    line.SetDistance(2, 0, std::nanf(""));
    line.SetDistance(2, 1, std::numeric_limits<float>::infinity());
    line.SetDistance(1, 1, 0.0f);   // a length of 0 is kept as it is
    CWayGraph g;
    std::vector<int> places;
    // Indices 3 and -7 lie outside the three points and become -1 with a warning each; -1 already
    // means no door and passes through without one.
    ASSERT_TRUE(g.LoadFromBytes(line.ToBytes({2, 3, -7, -1}), 4, &places));
    EXPECT_EQ(g.Distance(0, 2), CWayGraph::kNoLink);
    EXPECT_EQ(g.Distance(2, 0), CWayGraph::kNoLink);
    EXPECT_EQ(g.Distance(2, 1), CWayGraph::kNoLink);
    EXPECT_EQ(g.Distance(1, 2), 10.0f);
    EXPECT_EQ(g.Distance(1, 1), 0.0f);
    EXPECT_EQ(places, (std::vector<int>{2, -1, -1, -1}));
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), 3u);   // the links once, each bad place
}

} // namespace walk_test
