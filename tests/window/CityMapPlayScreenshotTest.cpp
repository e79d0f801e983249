// SPDX-License-Identifier: GPL-3.0-or-later
// The city map reached by playing, under the real backend: the map by day right
// after character creation, and about half through the night after a day of walks
// (copied to build/map_day.png and build/map_night.png to look at). Some thousand
// frames of software GL: it runs with RW_PLAY_SHOTS=1 (the seconds it may take
// after the =, 280 by default), not in every test run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "KeptPicture.h"
#include "qelcore/Path.h"
#include "../play/CityMapScript.h"
#include "PlayRun.h"
#include "qelcore/TextureLoader.h"

namespace {

TEST(CityMapScreens, ByDayAndHalfThroughTheNight) {
    const char* wanted = std::getenv("RW_PLAY_SHOTS");
    if (!wanted || !*wanted || *wanted == '0') GTEST_SKIP() << "set RW_PLAY_SHOTS=1 to take the pictures";
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    rwtest::SPlayOptions options;
    options.headless = false;
    options.fixedDt = "0.05";
    options.timeout = std::chrono::seconds(std::max(280, std::atoi(wanted)));
    ASSERT_EQ(run.Run(rwtest::CityMapNightScript(), options), 0) << run.Describe();
    for (const char* shot : {"map_day.png", "map_night.png"}) {
        qelcore::SImageRGBA image;
        ASSERT_TRUE(qelcore::LoadImageFile(run.Folder() / shot, image)) << shot;
        std::error_code ec;
        std::filesystem::copy_file(run.Folder() / shot, rwtest::KeptPicture(shot),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    // The only error: going home at the day's end without a home, as the game reports it.
    for (const std::string& row : run.RowsOfLevel("error")) EXPECT_EQ(row, "TiedNode is not defined!");
}

} // namespace
