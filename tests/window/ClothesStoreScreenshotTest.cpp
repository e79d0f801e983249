// The clothes store's play path under Xvfb with the real backend: the store
// with the figure wearing the try-on, the store while painting, the cart with
// two cards and the map afterwards, kept as build/clothes_*.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "../play/ClothesStoreScript.h"

namespace {

TEST(ClothesStoreScreenshot, TheStorePaintingAndTheCartAreDrawn) {
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options;
    options.headless = false;
    options.timeout = std::chrono::seconds(900);   // the real backend on a busy machine
    ASSERT_EQ(rwtest::Shop(run, true, options), 0) << run.Describe();
    for (const char* name : {"01_store_try_on", "02_painting", "03_cart", "04_map_after_store"}) {
        const auto shot = run.Folder() / "shots" / (std::string(name) + ".png");
        ASSERT_TRUE(std::filesystem::exists(shot)) << name << run.Describe();
        std::filesystem::copy_file(shot, std::filesystem::path(RW_GAME_DIR).parent_path() / ("clothes_" + std::string(name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
