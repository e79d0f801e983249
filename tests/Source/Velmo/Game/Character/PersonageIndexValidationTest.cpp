// SPDX-License-Identifier: GPL-3.0-or-later
// Fields that later code uses as array indices are brought back into range after a load.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "PersonageSaveFile.h"
#include "SaveFixture.h"
#include "WayGraph.h"
#include "qelcore/Log.h"

namespace {

// One table row: spoil bends a freshly built character out of range, holds checks the state after
// ValidateIndices with a 62-point graph, and corrected says whether that call must report a
// positive fix count and log exactly one entry.
struct SIndexCase {
    const char* what;
    void (*spoil)(CPersonage& p);
    bool (*holds)(const CPersonage& p);
    bool corrected;
};

// With 62 points the valid way points are 0 to 61, so 62 and -5 are reset to 0 while 61 is kept. A
// path word of 62 empties the path and zeroes walkProgress but leaves the way point at 61.
// Dropping a path also drops day states 1 and 2 back to 0, while state 3 stays. The rows also show
// the kept edges found by the code: level 21, gender 0, day state 6, job 99, home type 3, the last
// vehicle record, and money of 0 or INT32_MAX.
const SIndexCase kCases[] = {
    {"way point past the graph", [](CPersonage& p) { p.Data().currentWayPoint = 62; p.Path() = {3}; },
     [](const CPersonage& p) { return p.Data().currentWayPoint == 0 && p.Path().empty(); }, true},
    {"negative way point", [](CPersonage& p) { p.Data().currentWayPoint = -5; },
     [](const CPersonage& p) { return p.Data().currentWayPoint == 0; }, true},
    {"last way point", [](CPersonage& p) { p.Data().currentWayPoint = 61; p.Path() = {0, 61}; },
     [](const CPersonage& p) { return p.Data().currentWayPoint == 61 && p.Path().size() == 2; }, false},
    {"path word past the graph", [](CPersonage& p) { p.Path() = {3, 62, 61}; p.Data().walkProgress = 0.5f; },
     [](const CPersonage& p) { return p.Path().empty() && p.Data().walkProgress == 0.0f && p.Data().currentWayPoint == 61; }, true},
    {"walk to a place dropped", [](CPersonage& p) { p.Path() = {70, 61}; p.Data().dayState = 1; },
     [](const CPersonage& p) { return p.Path().empty() && p.Data().dayState == 0; }, true},
    {"walk home dropped", [](CPersonage& p) { p.Path() = {70, 61}; p.Data().dayState = 2; },
     [](const CPersonage& p) { return p.Path().empty() && p.Data().dayState == 0; }, true},
    {"night kept while the path is dropped", [](CPersonage& p) { p.Path() = {70}; p.Data().dayState = 3; },
     [](const CPersonage& p) { return p.Path().empty() && p.Data().dayState == 3; }, true},
    {"path longer than the graph", [](CPersonage& p) { p.Path().assign(63, 1); },
     [](const CPersonage& p) { return p.Path().empty() && p.Data().pathCount == 0; }, true},
    {"level past the end", [](CPersonage& p) { p.Data().level = 22; },
     [](const CPersonage& p) { return p.Data().level == 0; }, true},
    {"all levels done", [](CPersonage& p) { p.Data().level = 21; },
     [](const CPersonage& p) { return p.Data().level == 21; }, false},
    {"negative level", [](CPersonage& p) { p.Data().level = -1; },
     [](const CPersonage& p) { return p.Data().level == 0; }, true},
    {"gender 2", [](CPersonage& p) { p.Data().gender = 2; },
     [](const CPersonage& p) { return p.Data().gender == 1; }, true},
    {"gender 0", [](CPersonage& p) { p.Data().gender = 0; },
     [](const CPersonage& p) { return p.Data().gender == 0; }, false},
    {"day state 7", [](CPersonage& p) { p.Data().dayState = 7; },
     [](const CPersonage& p) { return p.Data().dayState == 0; }, true},
    {"day state 6", [](CPersonage& p) { p.Data().dayState = 6; },
     [](const CPersonage& p) { return p.Data().dayState == 6; }, false},
    {"tutorial step -2", [](CPersonage& p) { p.Data().tutorialStep = -2; },
     [](const CPersonage& p) { return p.Data().tutorialStep == 20; }, true},
    {"tutorial step 21", [](CPersonage& p) { p.Data().tutorialStep = 21; },
     [](const CPersonage& p) { return p.Data().tutorialStep == 20; }, true},
    {"job 100", [](CPersonage& p) { p.Data().currentJob = 100; },
     [](const CPersonage& p) { return p.Data().currentJob == -1; }, true},
    {"job 99", [](CPersonage& p) { p.Data().currentJob = 99; },
     [](const CPersonage& p) { return p.Data().currentJob == 99; }, false},
    {"home type 0", [](CPersonage& p) { p.Data().homeType = 0; },
     [](const CPersonage& p) { return p.Data().homeType == -1; }, true},
    {"home type 4", [](CPersonage& p) { p.Data().homeType = 4; },
     [](const CPersonage& p) { return p.Data().homeType == -1; }, true},
    {"home type 3", [](CPersonage& p) { p.Data().homeType = 3; },
     [](const CPersonage& p) { return p.Data().homeType == 3; }, false},
    {"vehicle 150", [](CPersonage& p) { p.Data().vehicleId = 150; },
     [](const CPersonage& p) { return p.Data().vehicleId == 0; }, true},
    {"vehicle -3", [](CPersonage& p) { p.Data().vehicleId = -3; },
     [](const CPersonage& p) { return p.Data().vehicleId == 0; }, true},
    {"last vehicle", [](CPersonage& p) { p.Data().vehicleId = kVehicleRecords - 1; },
     [](const CPersonage& p) { return p.Data().vehicleId == kVehicleRecords - 1; }, false},
    {"negative money", [](CPersonage& p) { p.Data().money = -500; },
     [](const CPersonage& p) { return p.Data().money == 0; }, true},
    {"no money", [](CPersonage& p) { p.Data().money = 0; },
     [](const CPersonage& p) { return p.Data().money == 0; }, false},
    {"the most money", [](CPersonage& p) { p.Data().money = INT32_MAX; },
     [](const CPersonage& p) { return p.Data().money == INT32_MAX; }, false},
    {"feed icon names without an end",
     [](CPersonage& p) {
         // Slots 2 and 5 are marked used and their icon names are filled to the very end with no
         // terminator, so the repair must not rely on finding a zero inside the buffer.
         for (int slot : {2, 5}) {
             p.Data().feed[slot].used = 1;
             std::fill(std::begin(p.Data().feed[slot].iconName), std::end(p.Data().feed[slot].iconName), u'x');
         }
         // Slot 3 holds a short name that the repair must keep as it is.
         p.Data().feed[3].used = 1;
         p.Data().feed[3].iconName[0] = u'i';
     },
     [](const CPersonage& p) {
         // Slot 2 is checked at its first character and slot 5 at its last one (index 511); both
         // broken slots together still count as a single correction with one warning.
         return p.Data().feed[2].iconName[0] == 0 && p.Data().feed[5].iconName[511] == 0 &&
                p.Data().feed[3].iconName[0] == u'i';
     },
     true},
    {"an unused slot's icon name is nobody's", [](CPersonage& p) {
         // Slot 7 is never marked used, so a full-length name there is left alone and logs
         // nothing.
         std::fill(std::begin(p.Data().feed[7].iconName), std::end(p.Data().feed[7].iconName), u'x');
     },
     [](const CPersonage& p) { return p.Data().feed[7].iconName[0] == u'x'; }, false},
};

} // namespace

// Each case gets its own character so no repair carries into the next case. Every log entry added
// during the call is counted, of any level, so a case that fixes several linked fields at once
// (the way point and the path) must still log only once.
TEST(PersonageIndices, OutOfRangeFieldsAreCorrectedAndValidOnesKept) {
    for (const SIndexCase& c : kCases) {
        CPersonage p(nullptr, nullptr);
        c.spoil(p);
        const size_t logged = qelcore::GetLogEntries().size();
        // The argument is the graph size; both indices and the path are checked against it.
        const int fixes = CPersonageSaveFile(p).ValidateIndices(62);
        EXPECT_TRUE(c.holds(p)) << c.what;
        EXPECT_EQ(fixes > 0, c.corrected) << c.what;
        const size_t warnings = qelcore::GetLogEntries().size() - logged;
        EXPECT_EQ(warnings, c.corrected ? 1u : 0u) << c.what << ": one warning per correction";
    }
}

// A graph size of -1 or 0 means there is no graph to check against. Way points and paths are then
// kept even when far out of range, and no fix is reported.
TEST(PersonageIndices, UnknownOrEmptyGraphLeavesTheWalkAlone) {
    for (int graphSize : {-1, 0}) {
        CPersonage p(nullptr, nullptr);
        p.Data().currentWayPoint = 500;
        p.Path() = {400, 500};
        EXPECT_EQ(CPersonageSaveFile(p).ValidateIndices(graphSize), 0) << graphSize;
        EXPECT_EQ(p.Data().currentWayPoint, 500) << graphSize;
        EXPECT_EQ(p.Path().size(), 2u) << graphSize;
    }
}

// Level 40 and a 100-word path are written out as they are. The load with 62 points repairs them
// in memory: money survives, the level drops to 0, and both the path and its stored count are
// cleared.
TEST_F(SaveFolderTest, LoadKeepsTheRecordButDropsAPathLongerThanTheGraph) {
    CPersonage saved(nullptr, nullptr);
    saved.Data().money = 4321;
    saved.Data().level = 40;
    saved.Path().assign(100, 7);
    ASSERT_EQ(saved.SaveToFile(SavePath(L"Far")), 1);

    CPersonage loaded(nullptr, nullptr);
    ASSERT_EQ(loaded.LoadFromFile(SavePath(L"Far"), 62), 1);
    EXPECT_EQ(loaded.Data().money, 4321);
    EXPECT_EQ(loaded.Data().level, 0);
    EXPECT_TRUE(loaded.Path().empty());
    EXPECT_EQ(loaded.Data().pathCount, 0);
    // The file itself is not touched by a load.
    EXPECT_EQ(CPersonage::CheckSaveFile(SavePath(L"Far")), ESaveCheck::Valid);
}

// Each load repairs the vehicle id (150 becomes 0) and the unterminated feed name, then saves
// again. Only Warning-level entries are counted, so other log output does not affect the totals.
TEST_F(SaveFolderTest, ARepairedVehicleAndFeedAreWrittenBackRepairedAndWarnOnlyOnce) {
    CPersonage saved(nullptr, nullptr);
    saved.Data().vehicleId = 150;
    saved.Data().feed[0].used = 1;
    std::fill(std::begin(saved.Data().feed[0].iconName), std::end(saved.Data().feed[0].iconName), u'x');
    ASSERT_EQ(saved.SaveToFile(SavePath(L"Rusty")), 1);
    const auto warningsOfALoad = [&] {
        const size_t logged = qelcore::GetLogEntries().size();
        CPersonage loaded(nullptr, nullptr);
        EXPECT_EQ(loaded.LoadFromFile(SavePath(L"Rusty"), 62), 1);
        EXPECT_EQ(loaded.Data().vehicleId, 0);
        EXPECT_EQ(loaded.Data().feed[0].iconName[0], 0);
        EXPECT_EQ(loaded.SaveToFile(SavePath(L"Rusty")), 1);
        size_t warnings = 0;
        const auto& entries = qelcore::GetLogEntries();
        for (size_t i = logged; i < entries.size(); ++i) warnings += entries[i].level == qelcore::LogLevel::Warning;
        return warnings;
    };
    // The second load reads the file written by the first one, which already holds the repaired
    // values, so nothing is left to warn about.
    EXPECT_EQ(warningsOfALoad(), 2u);   // the vehicle and the feed, once each
    EXPECT_EQ(warningsOfALoad(), 0u);   // the next start finds them mended
}

namespace {

// The city graph the walk would use: n points, point i at (10 i, -i).
struct SScopedGraph {
    // Point i is set to (10 i, -i), so point 61 lies at (610, -61). The global graph is swapped in
    // here and restored on destruction. A character built inside the same block must be declared
    // after this object so that it is destroyed first.
    explicit SScopedGraph(int n) : graph(n) {
        for (int i = 0; i < n; ++i) graph.SetPoint(i, 10.0f * static_cast<float>(i), -static_cast<float>(i));
        old = g_pWayGraph;
        g_pWayGraph = &graph;
    }
    ~SScopedGraph() { g_pWayGraph = old; }
    CWayGraph graph;
    CWayGraph* old = nullptr;
};

} // namespace

// A new character takes the position of her starting way point from the current graph. With 62
// points that is point 61, at (610, -61).
TEST(PersonageIndices, NewCharacterStandsOnItsWayPoint) {
    {
        SScopedGraph city(62);
        CPersonage p(nullptr, nullptr);
        EXPECT_FLOAT_EQ(p.Data().walkPos[0], 610.0f);
        EXPECT_FLOAT_EQ(p.Data().walkPos[1], -61.0f);
    }
    {
        // With only 10 points, point 61 does not exist, so the position falls back to (0, 0).
        SScopedGraph tooSmall(10);   // no point 61: the origin
        CPersonage p(nullptr, nullptr);
        EXPECT_EQ(p.Data().walkPos[0], 0.0f);
        EXPECT_EQ(p.Data().walkPos[1], 0.0f);
    }
}

// Way point 90 is beyond the 62 points, so it is reset to 0. The position is then moved to point 0
// as the graph holds it, (33, 44), which overwrites the far-off 1e6 values.
TEST(PersonageIndices, LostWayPointPutsTheCharacterOnTheResetPoint) {
    SScopedGraph city(62);
    city.graph.SetPoint(0, 33.0f, 44.0f);
    CPersonage p(nullptr, nullptr);
    p.Data().currentWayPoint = 90;
    p.Data().walkPos[0] = p.Data().walkPos[1] = 1.0e6f;
    EXPECT_GT(CPersonageSaveFile(p).ValidateIndices(city.graph.Count()), 0);
    EXPECT_EQ(p.Data().currentWayPoint, 0);
    EXPECT_FLOAT_EQ(p.Data().walkPos[0], 33.0f);
    EXPECT_FLOAT_EQ(p.Data().walkPos[1], 44.0f);
}
