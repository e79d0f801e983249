// SPDX-License-Identifier: GPL-3.0-or-later
// The largest centred 4:3 rectangle, and window pixels back to interface pixels.
#include <gtest/gtest.h>

#include "qelcore/Letterbox.h"

using namespace qelcore;

TEST(Letterbox, ViewportForWindowSizes) {
    struct SCase {
        int w, h;
        SViewportRect expected;
    };
    // For 1920x1080 the 4:3 width is 1080 * 4 / 3 = 1440, leaving (1920 - 1440) / 2 = 240 on each
    // side; for 1280x1024 the height is 1280 * 3 / 4 = 960, centred at y 32; a width or height of
    // zero or less gives an empty rectangle.
    const SCase cases[] = {
        {1024, 768, {0, 0, 1024, 768}},   {800, 600, {0, 0, 800, 600}},
        {1280, 1024, {0, 32, 1280, 960}}, {1920, 1080, {240, 0, 1440, 1080}},
        {1366, 768, {171, 0, 1024, 768}}, {1024, 1024, {0, 128, 1024, 768}},
        {1, 1, {0, 0, 1, 1}},             {1365, 1024, {0, 0, 1365, 1024}},
        {1367, 1024, {1, 0, 1365, 1024}}, {1919, 1080, {239, 0, 1440, 1080}},
        // Sides round to nearest, as the render system lays them out.
        {1001, 751, {0, 0, 1001, 751}},   {1003, 751, {1, 0, 1001, 751}},
        {1400, 1022, {18, 0, 1363, 1022}},             {0, 768, {0, 0, 0, 0}},
        {-5, 10, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SViewportRect r = LetterboxViewport(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, PixelsMapToInterfaceThroughTheBars) {
    struct SCase {
        int w, h, px, py, ix, iy;
    };
    // Inside the viewport a pixel scales to 1024x768 interface units: at 1920x1080, x 960 becomes
    // (960 - 240) * 1024 / 1440 = 512; points in the bars or off the window are clamped to the
    // nearest edge.
    const SCase cases[] = {
        {1024, 768, 0, 0, 0, 0},         {1024, 768, 1023, 767, 1023, 767},
        {1920, 1080, 240, 0, 0, 0},      {1920, 1080, 960, 540, 512, 384},
        {1920, 1080, 1679, 1079, 1023, 767},
        {1920, 1080, 10, 540, 0, 384},   // left bar: clamped to the edge
        {1920, 1080, 1900, 540, 1023, 384},
        {1280, 1024, 640, 31, 512, 0},   // top bar
        {1280, 1024, 640, 512, 512, 384},
        {1280, 1024, 0, 1000, 0, 767},   // bottom bar
        {800, 600, 400, 300, 512, 384},  {800, 600, -20, 700, 0, 767},
        {2048, 1536, 2047, 1535, 1023, 767},
    };
    for (const auto& c : cases) {
        int ix = -1, iy = -1;
        PixelToInterface(LetterboxViewport(c.w, c.h), c.px, c.py, ix, iy);
        EXPECT_EQ(ix, c.ix) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
        EXPECT_EQ(iy, c.iy) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
    }
}

TEST(Letterbox, WideModeLetsTheMouseRunPastTheSides) {
    struct SCase {
        int px, ix;
    };
    // 1920x1080 in wide mode: 768 units over the height, the same scale across.
    const SCase cases[] = {
        {960, 512}, {240, 0}, {1679, 1023}, {0, -171}, {239, -1}, {1680, 1024}, {1919, 1194}, {5000, 1194},
        {-10, -171},
    };
    SViewportRect viewport = LetterboxViewport(1920, 1080);
    for (const auto& c : cases) {
        int ix = 0, iy = 0;
        PixelToInterfaceWide(viewport, 1920, c.px, 1079, ix, iy);
        EXPECT_EQ(ix, c.ix) << c.px;
        EXPECT_EQ(iy, 767) << c.px;
    }
}
