// SPDX-License-Identifier: GPL-3.0-or-later
// The play-test fixture under the real backend (Xvfb): screenshot lines save
// what was drawn, a loading frame at an absolute frame and the menu state's.
#include <gtest/gtest.h>

#include <set>

#include "PlayRun.h"
#include "qelcore/TextureLoader.h"

namespace {

TEST(PlayRunRealBackend, ScreenshotLinesSaveTheDrawnFrames) {
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options;
    options.headless = false;
    ASSERT_EQ(run.Run("200 screenshot shots/loading.png\n1 wait-log Game state 16 -> 8.\n+2 screenshot shots/menu.png\n"
                      "+1 close\n+60 click BYes\n",
                      options),
              0) << run.Describe();
    EXPECT_TRUE(run.Exists("shots/menu.png"));
    qelcore::SImageRGBA image;
    ASSERT_TRUE(qelcore::LoadImageFile(run.Folder() / "shots" / "loading.png", image)) << run.Describe();
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image.pixels.size() && colours.size() < 64; i += 4 * 97)
        colours.insert(uint32_t(image.pixels[i]) << 16 | uint32_t(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
    EXPECT_GE(colours.size(), 16u) << "the frame looks cleared, not drawn";
}

} // namespace
