// SPDX-License-Identifier: GPL-3.0-or-later
// The city map played as a new player would, on the real program: the first
// walk to a house leaves its way in the save, paid for in fatigue and day time,
// and the quit through the exit question saves it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "CityMapScript.h"
#include "PlayRun.h"

namespace {

template <class T> T At(const std::string& bytes, size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// The graph file as the game reads it: N, N points (x, z), N x N distances, M, M doors.
struct SGraph {
    std::vector<float> x, z, dist;
    std::vector<int32_t> doors;
    int n = 0;
    explicit SGraph(const std::string& b) {
        n = At<int32_t>(b, 0);
        for (int i = 0; i < n; ++i) {
            x.push_back(At<float>(b, 4 + 8 * i));
            z.push_back(At<float>(b, 8 + 8 * i));
        }
        const size_t rows = 4 + 8 * static_cast<size_t>(n);
        for (int i = 0; i < n * n; ++i) dist.push_back(At<float>(b, rows + 4 * i));
        const size_t after = rows + 4 * static_cast<size_t>(n) * n;
        for (int i = 0; i < At<int32_t>(b, after); ++i) doors.push_back(At<int32_t>(b, after + 4 + 4 * i));
    }
    // The shortest way's length and its number of stretches (Dijkstra over the linked pairs).
    float Shortest(int from, int to, int& stretches) const {
        std::vector<float> best(n, std::numeric_limits<float>::infinity());
        std::vector<int> hops(n, 0);
        std::vector<bool> done(n, false);
        best[from] = 0.0f;
        for (int round = 0; round < n; ++round) {
            int u = -1;
            for (int i = 0; i < n; ++i)
                if (!done[i] && (u < 0 || best[i] < best[u])) u = i;
            if (u < 0 || std::isinf(best[u])) break;
            done[u] = true;
            for (int v = 0; v < n; ++v) {
                const float d = dist[u * n + v];
                if (d <= 0.0f || d >= 9999999.0f) continue;
                if (best[u] + d < best[v]) {
                    best[v] = best[u] + d;
                    hops[v] = hops[u] + 1;
                }
            }
        }
        stretches = hops[to];
        return best[to];
    }
};

TEST(CityMapPlay, TheFirstWalkToAHouseIsPaidForAndSaved) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(rwtest::CityMapScript(false)), 0) << run.Describe();

    const SGraph graph(run.ReadFile("DataLoc/Maps/city.map"));
    ASSERT_EQ(graph.doors.size(), 28u);
    const int door = graph.doors[0];   // dom_1, the first building
    int stretches = 0;
    const float length = graph.Shortest(61, door, stretches);
    ASSERT_GT(length, 100.0f);

    const std::string ann = run.ReadFile("VelmoSaves/Ann.vlm");
    ASSERT_GE(ann.size(), 104140u) << run.Describe();
    EXPECT_EQ(At<int32_t>(ann, 0x68C), door) << "at the house's door";
    EXPECT_EQ(At<int32_t>(ann, 0x690), 0) << "no way left to walk";
    EXPECT_EQ(At<int32_t>(ann, 0x684), 0) << "idle";
    EXPECT_FLOAT_EQ(At<float>(ann, 0x6AC), graph.x[door]);
    EXPECT_FLOAT_EQ(At<float>(ann, 0x6B0), graph.z[door]);
    // Walking costs 2 fatigue and 2 minutes of the day per 315 map units (9 x 35 a second),
    // give or take one 0.016 s frame per stretch.
    const float cost = 2.0f * length / 315.0f;
    const float slack = stretches * 2.0f * 315.0f * 0.016f / 315.0f;
    EXPECT_NEAR(At<float>(ann, 0x6C8), cost, slack) << "fatigue";
    EXPECT_NEAR(At<float>(ann, 0x6C0), 25.0f - cost, slack) << "day time left";

    // No file or model of the map failed to load (those rows are warnings or errors).
    for (const auto& row : run.LogRows()) {
        if (row.level == "info") continue;
        for (const char* bad : {"Load ", "don't loaded", "can't load", "City ways:"})
            EXPECT_EQ(row.text.find(bad), std::string::npos) << row.level << ": " << row.text;
    }
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

size_t CountRows(const rwtest::CPlayRun& run, const std::string& text) {
    size_t n = 0;
    for (const auto& row : run.LogRows()) n += row.text == text;
    return n;
}

// Escape on the map opens the escape menu and Continue closes it; a letter over the map and the
// keyword box being typed in keep the key. Had either let it through, the menu would have opened
// early and a later Escape would have closed it: a wait for the opening, or the count, fails.
TEST(CityMapPlay, EscapeOnTheMapOpensTheEscapeMenuUnlessAWindowHasTheKey) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    std::string s = rwtest::CityMapOpening(false, /*closeLetter=*/false);
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    line("+10 key tap ESCAPE");   // the friend's letter is up
    line("+30 click BOk");
    line("+30 key tap RETURN");   // the keyword box opens
    line("+10 key tap ESCAPE");
    line("+10 key tap RETURN");   // and closes, nothing typed
    // Twice: once the menu has closed (half a second), the map has its Escape back.
    for (int i = 0; i < 2; ++i) {
        line("+60 key tap ESCAPE");
        line("+0 wait-log Game state 8 -> 10.");
        line("+60 click BContinue");   // once the menu has opened (0.63 s): it takes no click before
    }
    line("+60 close");
    line("+60 click BYes");
    ASSERT_EQ(run.Run(s), 0) << run.Describe();
    EXPECT_EQ(CountRows(run, "Game state 8 -> 10."), 2u) << run.Describe();
}

} // namespace
