// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a draw lands in the picture, worked out from its vertices on the CPU:
// the pixels it covers (what a software rasteriser shades and blends), and
// whether its texture is laid texel on pixel, where nearest sampling gives
// the same colours as linear filtering for less work. Positions are read from
// the streams' bytes (a device buffer's copy included), without allocating.
#include "qelcore/RenderDevice.h"
#include "qelcore/TexelTiles.h"

namespace qelcore {

// The area in pixels of the draw's triangles clipped to a view of w x h
// pixels (the viewport), overlaps within the draw counted each time; a point
// counts its size squared when its centre is in view; lines count nothing.
double CoveredPixels(const SDrawCall& call, int viewW, int viewH);

// Whether every triangle maps texels one to one onto the view's pixels, the
// axes kept or mirrored, with each pixel's centre on a texel's centre: a
// texture of texW x texH drawn at its size on whole pixels. Linear filtering
// then takes each pixel's colour from its one texel, as nearest sampling does.
// Only vertices in memory count: a device buffer's copy may be stale.
bool TexelsOnPixels(const SDrawCall& call, int texW, int texH, int viewW, int viewH);

// Whether every vertex of the draw, from memory, has one colour (argb, 0xAARRGGBB; white when
// the layout has no colours).
bool OneVertexColour(const SDrawCall& call, uint32_t& argb);

// A rectangle in view pixels, rows up from the bottom.
struct SPixelBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Whether the draw's triangles, from memory, are the two halves of one rectangle along the
// view's axes (box), flat (no perspective) and within depth: it covers the pixels whose
// centres are inside the box.
bool FilledRectangle(const SDrawCall& call, int viewW, int viewH, SPixelBox& box);

// Whether the draw covers every pixel of a view of w x h pixels in one colour: two triangles from
// memory making one rectangle over the whole view (or past it), flat (no perspective) and within
// depth, every vertex of one colour (argb, 0xAARRGGBB; white without colours).
bool CoversViewInOneColour(const SDrawCall& call, int viewW, int viewH, uint32_t& argb);

// A rectangle of viewport pixels, rows counted up from the bottom (as GL's
// scissor takes them), x0 .. x1 - 1 by y0 .. y1 - 1.
struct SPixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const SPixelRect&) const = default;
};

// Where a draw of a mostly clear picture can change pixels: at most maxRects
// rectangles, no two sharing a pixel, outside which each of its fragments
// samples only texels of alpha 0 (filtered or not), in a blend where such a
// fragment leaves its pixel as it was. Drawn within each of them once, it
// leaves the same picture. The draw must lay
// the picture once, unturned, by one affine mapping (a quad of it, or a part).
// Of the ways of taking tiles together, the one of fewest pixels, each draw
// past the first counted as pixelsPerDraw more; -1 when the draw does not
// qualify or is cheapest drawn whole, 0 when it changes no pixel.
// axes: where given, the mapping of the draw from view pixels (rows up from the bottom) to
// texels, set when rectangles are given back.
struct STexelAxes {
    double sPerX = 0, s0 = 0;   // texel column s = sPerX x + s0
    double rPerY = 0, r0 = 0;   // texel row r = rPerY y + r0
};
int SeenPixelRects(const SDrawCall& call, const CTexelTiles& tiles, int viewW, int viewH, SPixelRect* out,
                   int maxRects, double pixelsPerDraw = 0.0, STexelAxes* axes = nullptr);

} // namespace qelcore
