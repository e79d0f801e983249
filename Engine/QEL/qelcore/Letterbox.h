#pragma once
// The 1024x768 interface drawn into a window of another size: the largest
// 4:3 rectangle centred in the drawable, with black bars beside or above and
// below it. Mouse positions map back through the same rectangle.
namespace qelcore {

struct SViewportRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The 4:3 rectangle for a drawable of width x height pixels.
SViewportRect LetterboxViewport(int width, int height);
// A drawable pixel to interface pixels (0..1023, 0..767), origin top-left;
// positions on the bars are clamped to the interface's edge.
void PixelToInterface(const SViewportRect& viewport, int px, int py, int& ix, int& iy);

} // namespace qelcore
