// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 1024x768 interface drawn into a window of another size: the largest
// 4:3 rectangle centred in the drawable, with black bars beside or above and
// below it (the render system lays out the same rectangle). Mouse positions
// map back through it.
namespace qelcore {

struct SViewportRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The 4:3 rectangle for a drawable of width x height pixels (sides rounded to nearest).
SViewportRect LetterboxViewport(int width, int height);
// A drawable pixel to interface pixels, origin top-left, through the pixel's
// centre. Positions on the bars are clamped to 0..1023, 0..767. In wide mode
// the picture fills the drawable's width at the same scale, so x is clamped
// to the drawable instead and runs below 0 and past 1023 at the sides.
void PixelToInterface(const SViewportRect& viewport, int px, int py, int& ix, int& iy);
void PixelToInterfaceWide(const SViewportRect& viewport, int drawableWidth, int px, int py, int& ix, int& iy);

} // namespace qelcore
