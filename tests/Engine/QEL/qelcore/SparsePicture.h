// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of clear texels and a few visible ones, and what a sample of it reads.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

struct SPicture {
    int w, h;
    std::vector<uint8_t> rgba;
    SPicture(int width, int height) : w(width), h(height), rgba(static_cast<size_t>(width) * height * 4, 0) {}
    void Put(int x, int y, uint8_t alpha) { rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = alpha; }
    uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

// Whether a sample at texel position (s, t) reads a texel of alpha above 0, nearest or filtered
// linearly, the picture repeating.
inline bool SampleSeesAnything(const SPicture& p, double s, double t) {
    const auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    const int nx = static_cast<int>(std::floor(s)), ny = static_cast<int>(std::floor(t));
    if (p.Alpha(wrap(nx, p.w), wrap(ny, p.h))) return true;
    const int lx = static_cast<int>(std::floor(s - 0.5)), ly = static_cast<int>(std::floor(t - 0.5));
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (p.Alpha(wrap(lx + dx, p.w), wrap(ly + dy, p.h))) return true;
    return false;
}
