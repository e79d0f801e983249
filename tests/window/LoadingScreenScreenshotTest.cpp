// SPDX-License-Identifier: GPL-3.0-or-later
// The loading screen under the real backend, as a player sees it: pictures
// late in the load and of the menu after it (kept with RW_KEEP_PLAY_FOLDERS=1
// to look at them). The bar fills from the left, and no play sign shows
// while the game cannot be played yet.
#include <gtest/gtest.h>

#include "PlayRun.h"
#include "qelcore/TextureLoader.h"

namespace {

// A screenshot read in interface units: 1024 x 768, origin at the centre, z
// up, letterboxed into the window as the game draws it.
class CShot {
public:
    bool Load(const std::filesystem::path& file) { return qelcore::LoadImageFile(file, m_image); }
    // The share of pixels in the rectangle that pass the test.
    template <class F> float Share(float left, float bottom, float right, float top, F test) const {
        const float scale = m_image.width / 1024.0f, top0 = (m_image.height - 768.0f * scale) / 2.0f;
        int n = 0, hit = 0;
        for (float z = bottom; z <= top; z += 1.0f)
            for (float x = left; x <= right; x += 1.0f, ++n) {
                const int px = static_cast<int>((x + 512.0f) * scale);
                const int py = static_cast<int>(top0 + (384.0f - z) * scale);
                const uint8_t* p = &m_image.pixels[(static_cast<size_t>(py) * m_image.width + px) * 4];
                if (test(p[0], p[1], p[2])) ++hit;
            }
        return n ? static_cast<float>(hit) / static_cast<float>(n) : 0.0f;
    }

private:
    qelcore::SImageRGBA m_image;
};

bool Gold(int r, int g, int b) { return r > 200 && g > 130 && b < 130; }
bool Green(int r, int g, int b) { return g > 100 && g > r + 40 && g > b + 40; }

TEST(LoadingScreenShots, TheBarFillsFromTheLeftAndNoPlaySignShowsWhileLoading) {
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options;
    options.headless = false;
    const std::string script =
        "1 button click 0\n"                            // the logo ends at once
        "1 wait-log Load info hint menu for xml\n"      // late in the load
        "+0 screenshot shots/loading.png\n"
        "+0 wait-log Game state 16 -> 8.\n"
        "+1 screenshot shots/menu.png\n"
        "+1 close\n"
        "+60 click BYes\n";
    ASSERT_EQ(run.Run(script, options), 0) << run.Describe();
    CShot loading, menu;
    ASSERT_TRUE(loading.Load(run.Folder() / "shots" / "loading.png"));
    ASSERT_TRUE(menu.Load(run.Folder() / "shots" / "menu.png"));
    // The fill's left end (the bar is 600 wide at z -250) shows gold, the play sign's place no button.
    EXPECT_GT(loading.Share(-290, -254, -250, -246, Gold), 0.8f);
    EXPECT_LT(loading.Share(-90, -335, 90, -305, Green), 0.05f);
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
