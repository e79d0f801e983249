// SPDX-License-Identifier: GPL-3.0-or-later
// The way editor reached as a developer reaches it, on the real program with
// the cheat configuration: the arrow code typed at the main menu reveals its
// button, the button opens the editor, a way point is dragged and BSave writes
// the city's map file (a copy in the play folder, never the tree's).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "PlayRun.h"

namespace {

namespace fs = std::filesystem;

// Point i of a map file: N, then N pairs (x, z).
bool PointOf(const std::string& bytes, int i, float& x, float& z) {
    int32_t n = 0;
    if (bytes.size() < 4) return false;
    std::memcpy(&n, bytes.data(), 4);
    const size_t at = 4 + 8 * static_cast<size_t>(i);
    if (i >= n || bytes.size() < at + 8) return false;
    std::memcpy(&x, bytes.data() + at, 4);
    std::memcpy(&z, bytes.data() + at + 4, 4);
    return true;
}

TEST(WayEditorPlay, TheCodeRevealsTheEditorWhichMovesAPointAndSavesTheMap) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    // The editor saves into DataLoc\Maps: a folder of its own here, holding a copy of the shipped map.
    const fs::path maps = run.Folder() / "DataLoc" / "Maps";
    fs::remove(maps);
    fs::create_directory(maps);
    fs::copy_file(fs::path(RW_SOURCE_DIR) / "DataLoc" / "Maps" / "city.map", maps / "city.map");
    const std::string before = run.ReadFile("DataLoc/Maps/city.map");
    float x = 0, z = 0;
    ASSERT_TRUE(PointOf(before, 0, x, z));
    const int px = static_cast<int>(x + 512.0f), py = static_cast<int>(384.0f - z);
    constexpr int kShift = 40;   // pixels to the right, clear of the neighbouring points

    std::string script =
        "1 wait-log Game state 16 -> 8.\n+40 text Ann\n+2 click BOk\n+0 wait-log Ann user was created!\n";
    for (const char* key : {"LEFT", "UP", "RIGHT", "DOWN", "DOWN", "RIGHT", "UP", "LEFT"})
        script += std::string("+3 key tap ") + key + "\n";
    script += "+0 wait-control BMapRedactor\n+5 click BMapRedactor\n+0 wait-control BSave\n";
    script += "+10 mouse " + std::to_string(px) + " " + std::to_string(py) + "\n+5 button click 0\n";
    for (int step = 1; step <= 4; ++step)
        script += "+3 mouse " + std::to_string(px + step * kShift / 4) + " " + std::to_string(py) + "\n";
    script += "+5 button click 0\n+10 click BSave\n+20 click BClose\n+0 wait-control BPlay\n";
    script += "+10 close\n+40 click BYes\n";
    ASSERT_EQ(run.Run(script), 0) << run.Describe();

    EXPECT_TRUE(run.HasRow("Game state 16 -> 8."));
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    const std::string after = run.ReadFile("DataLoc/Maps/city.map");
    ASSERT_EQ(after.size(), before.size()) << "the same points and doors";
    float movedX = 0, movedZ = 0;
    ASSERT_TRUE(PointOf(after, 0, movedX, movedZ));
    EXPECT_NEAR(movedX, x + kShift, 1.5f) << "the dragged point follows the mouse";
    EXPECT_NEAR(movedZ, z, 1.5f);
    float x1 = 0, z1 = 0, savedX1 = 0, savedZ1 = 0;
    ASSERT_TRUE(PointOf(before, 1, x1, z1));
    ASSERT_TRUE(PointOf(after, 1, savedX1, savedZ1));
    EXPECT_EQ(savedX1, x1) << "the other points stay";
    EXPECT_EQ(savedZ1, z1);
}

} // namespace
