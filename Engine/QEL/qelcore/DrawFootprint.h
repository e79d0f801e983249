// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a draw lands in the picture, worked out from its vertices on the CPU:
// the pixels it covers (what a software rasteriser shades and blends), and
// whether its texture is laid texel on pixel, where nearest sampling gives
// the same colours as linear filtering for less work. Positions are read from
// the streams' bytes (a device buffer's copy included), without allocating.
#include "qelcore/RenderDevice.h"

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

} // namespace qelcore
