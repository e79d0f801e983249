#include "qelcore/Letterbox.h"

#include <algorithm>

namespace qelcore {

SViewportRect LetterboxViewport(int width, int height) {
    SViewportRect r;
    if (width <= 0 || height <= 0) return r;
    // 64-bit products: no overflow for any window size.
    if (static_cast<long long>(width) * 3 >= static_cast<long long>(height) * 4) {
        r.h = height;
        r.w = int(static_cast<long long>(height) * 4 / 3);
    } else {
        r.w = width;
        r.h = int(static_cast<long long>(width) * 3 / 4);
    }
    r.x = (width - r.w) / 2;
    r.y = (height - r.h) / 2;
    return r;
}

void PixelToInterface(const SViewportRect& viewport, int px, int py, int& ix, int& iy) {
    if (viewport.w <= 0 || viewport.h <= 0) {
        ix = 512;
        iy = 384;
        return;
    }
    long long dx = std::clamp<long long>(px - viewport.x, 0, viewport.w - 1);
    long long dy = std::clamp<long long>(py - viewport.y, 0, viewport.h - 1);
    // Through the pixel's centre, so the last row and column of a smaller
    // window still reach the interface's last ones.
    ix = int((2 * dx + 1) * 1024 / (2LL * viewport.w));
    iy = int((2 * dy + 1) * 768 / (2LL * viewport.h));
}

} // namespace qelcore
