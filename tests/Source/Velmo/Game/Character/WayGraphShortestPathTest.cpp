// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest path over a dense matrix of link lengths: detours, ties,
// missing links, and indices the matrix does not have.
#include <gtest/gtest.h>

#include <vector>

#include "WayGraph.h"

namespace walk_test {

namespace {

// Every matrix entry that no link in a case sets keeps this no-link value, so a pair left out of a
// list is unlinked.
constexpr float X = CWayGraph::kNoLink;

// A link's length may itself be X or 0, which lets cases check entries that hold a value but are
// not links.
struct SLink { int from, to; float length; };

// An n x n matrix with the given links (both ways unless oneWay).
class CMatrix {
public:
    // The entry for a link from a to b sits at a * n + b: for n = 3, {0, 2, 10} writes index 2
    // and, both ways, index 6.
    CMatrix(int n, std::vector<SLink> links, bool oneWay = false) : m_n(n), m_values(n * n, X) {
        for (const SLink& l : links) {
            m_values[l.from * n + l.to] = l.length;
            if (!oneWay) m_values[l.to * n + l.from] = l.length;
        }
        // m_values is sized once in the initialiser and never resized, so these row pointers stay
        // valid while the matrix lives.
        for (int i = 0; i < n; ++i) m_rows.push_back(m_values.data() + i * n);
    }
    const float* const* Rows() const { return m_rows.data(); }
    int N() const { return m_n; }

private:
    int m_n;
    std::vector<float> m_values;
    std::vector<const float*> m_rows;
};

using Path = std::vector<uint32_t>;

} // namespace

// The expected path runs destination first and start last; an empty one means the call must also
// return false.
TEST(ShortestPath, FindsTheCheapestRouteDestinationFirst) {
    struct SCase {
        const char* what;
        int n;
        std::vector<SLink> links;
        int start, end;
        Path expected;   // empty: no path
    };
    // In the first two rows, the detour 0-1-2 costs 4 + 5 = 9: it wins against a direct 10 and
    // loses to a direct 8. In the fourth row, both routes total 10 and the direct one is kept.
    const SCase cases[] = {
        {"the detour 4 + 5 beats the direct 10", 3, {{0, 2, 10}, {0, 1, 4}, {1, 2, 5}}, 0, 2, {2, 1, 0}},
        {"the direct 8 beats the detour 4 + 5", 3, {{0, 2, 8}, {0, 1, 4}, {1, 2, 5}}, 0, 2, {2, 0}},
        {"equal totals: the lower index is settled first", 4, {{0, 1, 5}, {1, 3, 5}, {0, 2, 5}, {2, 3, 5}}, 0, 3,
         {3, 1, 0}},
        {"equal totals: the route found first stays", 4, {{0, 3, 10}, {0, 1, 4}, {1, 3, 6}}, 0, 3, {3, 0}},
        {"a long chain", 5, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {0, 4, 100}}, 0, 4, {4, 3, 2, 1, 0}},
        {"backwards along the chain", 5, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}}, 4, 1, {1, 2, 3, 4}},
        {"reachable only through a no-link entry", 3, {{0, 1, 3}, {1, 2, X}}, 0, 2, {}},
        {"a length of 0 is no link", 3, {{0, 1, 3}, {1, 2, 0}}, 0, 2, {}},
        {"two islands", 4, {{0, 1, 1}, {2, 3, 1}}, 1, 2, {}},
        {"start equals end", 3, {{0, 1, 1}, {1, 2, 1}}, 1, 1, {}},
        {"start outside the graph", 3, {{0, 1, 1}}, 3, 1, {}},
        {"negative start", 3, {{0, 1, 1}}, -1, 1, {}},
        {"end outside the graph", 3, {{0, 1, 1}}, 0, 61, {}},
        {"negative end", 3, {{0, 1, 1}}, 0, -2, {}},
    };
    // Each case gets a fresh matrix and an empty path, so no result carries over.
    for (const SCase& c : cases) {
        CMatrix m(c.n, c.links);
        Path path;
        const bool found = FindShortestPath(c.start, c.end, path, m.Rows(), m.N());
        EXPECT_EQ(path, c.expected) << c.what;
        EXPECT_EQ(found, !c.expected.empty()) << c.what;
    }
}

TEST(ShortestPath, FollowsOneWayLinksOnly) {
    // With oneWay set, only [0][1] and [1][2] hold lengths, so nothing leads from 2 back to 0.
    CMatrix m(3, {{0, 1, 1}, {1, 2, 1}}, true);
    Path path;
    EXPECT_TRUE(FindShortestPath(0, 2, path, m.Rows(), m.N()));
    EXPECT_EQ(path, (Path{2, 1, 0}));
    path.clear();
    EXPECT_FALSE(FindShortestPath(2, 0, path, m.Rows(), m.N()));
    EXPECT_TRUE(path.empty());
}

TEST(ShortestPath, AppendsBehindWhatThePathHolds) {
    CMatrix m(3, {{0, 1, 1}, {1, 2, 1}});
    // The path is not cleared: the route 2 to 0 is appended destination first (0, 1, 2) behind the
    // two 7s, and the failed second call adds nothing.
    Path path{7, 7};
    EXPECT_TRUE(FindShortestPath(2, 0, path, m.Rows(), m.N()));
    EXPECT_EQ(path, (Path{7, 7, 0, 1, 2}));
    EXPECT_FALSE(FindShortestPath(0, 0, path, m.Rows(), m.N()));
    EXPECT_EQ(path.size(), 5u);
}

TEST(ShortestPath, NoPointsNoPath) {
    Path path;
    // No rows and a count of 0 or below give no path, and nothing is appended.
    EXPECT_FALSE(FindShortestPath(0, 0, path, nullptr, 0));
    EXPECT_FALSE(FindShortestPath(0, 1, path, nullptr, -4));
    EXPECT_TRUE(path.empty());
}

// Crossing r, c is index r * 4 + c. Along the top row, 0 to 3 costs 10 + 1000 + 10 = 1020. The way
// through row 1 costs 10 down, 30 across and 10 up, which is 50.
TEST(ShortestPath, AGridTakesAManhattanRouteOfLeastCost) {
    // 4 x 4 crossings 10 apart; one expensive street forces a way around it.
    CMatrix grid(16, [] {
        std::vector<SLink> links;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                if (c + 1 < 4) links.push_back({r * 4 + c, r * 4 + c + 1, r == 0 && c == 1 ? 1000.0f : 10.0f});
                if (r + 1 < 4) links.push_back({r * 4 + c, (r + 1) * 4 + c, 10.0f});
            }
        return links;
    }());
    Path path;
    ASSERT_TRUE(FindShortestPath(0, 3, path, grid.Rows(), grid.N()));
    float total = 0;
    // Each step is looked up as the entry from the point nearer the start to the one before it.
    // The grid's links run both ways, so the order does not change the sum.
    for (size_t i = 0; i + 1 < path.size(); ++i) total += grid.Rows()[path[i + 1]][path[i]];
    EXPECT_EQ(total, 50.0f);   // down one row, across, back up
    EXPECT_EQ(path.front(), 3u);
    EXPECT_EQ(path.back(), 0u);
}

} // namespace walk_test
