// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace qelcore {

SViewportRect LetterboxViewport(int width, int height) {
    SViewportRect r;
    if (width <= 0 || height <= 0) return r;
    // 64-bit products: no overflow for any window size.
    const long long w = width, h = height;
    if (w * 3 > h * 4) {
        r.h = height;
        r.w = int((h * 4 + 1) / 3);
    } else {
        r.w = width;
        r.h = int((w * 3 + 2) / 4);
    }
    r.x = (width - r.w) / 2;
    r.y = (height - r.h) / 2;
    return r;
}

namespace {

// Offset dx (pixels from the viewport's edge) to units; floor, so the
// left of the edge is negative.
int ToUnits(long long dx, int units, int pixels) {
    return int(std::floor((double(dx) + 0.5) * units / pixels));
}

} // namespace

void PixelToInterface(const SViewportRect& viewport, int px, int py, int& ix, int& iy) {
    if (viewport.w <= 0 || viewport.h <= 0) {
        ix = 512;
        iy = 384;
        return;
    }
    ix = ToUnits(std::clamp<long long>(px - viewport.x, 0, viewport.w - 1), 1024, viewport.w);
    iy = ToUnits(std::clamp<long long>(py - viewport.y, 0, viewport.h - 1), 768, viewport.h);
}

void PixelToInterfaceWide(const SViewportRect& viewport, int drawableWidth, int px, int py, int& ix, int& iy) {
    PixelToInterface(viewport, px, py, ix, iy);
    if (viewport.w <= 0 || drawableWidth <= 0) return;
    long long x = std::clamp(px, 0, drawableWidth - 1);
    ix = ToUnits(x - viewport.x, 1024, viewport.w);
}

} // namespace qelcore
