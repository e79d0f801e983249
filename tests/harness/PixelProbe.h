// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a picture read back from the device (RGBA rows from the top, 1024 wide
// at one window pixel per interface unit) in interface terms: a pixel, or the
// share of an interface rectangle (x right, z up, origin at the centre) whose
// pixels pass a test. Screenshot tests derive from it next to ::testing::Test.
#include <array>
#include <cstdint>
#include <vector>

namespace rwtest {

class CPixelProbe {
public:
    using Rgb = std::array<int, 3>;
    static constexpr int kProbeWidth = 1024;

    Rgb At(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kProbeWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Two pixels in from each edge, so anti-aliased borders do not count.
    template <class F> float Share(float left, float bottom, float right, float top, F test) const {
        int x0 = static_cast<int>(left + 512 + 2), x1 = static_cast<int>(right + 512 - 2);
        int y0 = static_cast<int>(384 - top + 2), y1 = static_cast<int>(384 - bottom - 2);
        int n = 0, hit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n)
                if (test(At(x, y))) ++hit;
        return n ? static_cast<float>(hit) / static_cast<float>(n) : 0.0f;
    }

    std::vector<uint8_t> pixels;
};

} // namespace rwtest
