// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store's played path under Xvfb with the real backend: the store
// with the figure wearing three pieces, the store while painting, the cart with
// the picks and the map afterwards, kept as build/clothes_*.png. The real backend
// draws the ~2000 frames of the path slowly on a busy machine (minutes), so this
// run is asked for with RW_PLAY_SHOTS=1; the headless play test runs the same
// script every time, and WardrobeScreenshotTest draws the wardrobe.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "KeptPicture.h"
#include "qelcore/Path.h"
#include "../play/ClothesStoreScript.h"

namespace {

TEST(ClothesStoreScreenshot, TheStorePaintingAndTheCartAreDrawn) {
    const char* wanted = std::getenv("RW_PLAY_SHOTS");
    if (!wanted || std::string(wanted) != "1") GTEST_SKIP() << "the played pictures are taken with RW_PLAY_SHOTS=1";
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options;
    options.headless = false;
    options.timeout = std::chrono::seconds(1800);
    ASSERT_EQ(rwtest::Shop(run, true, options), 0) << run.Describe();
    for (const char* name : {"01_store_try_on", "02_painting", "03_cart", "04_map_after_store"}) {
        const auto shot = run.Folder() / "shots" / (std::string(name) + ".png");
        ASSERT_TRUE(std::filesystem::exists(shot)) << name << run.Describe();
        std::filesystem::copy_file(shot, rwtest::KeptPicture("clothes_" + std::string(name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_TRUE(run.HasRowContaining("Clothes cart checkout: 3 pieces")) << run.Describe();
}

} // namespace
