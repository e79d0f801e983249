// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour laid over the whole picture, blended by its alpha (source alpha,
// inverse source alpha). Two such layers drawn one after the other leave the
// same picture as one layer of their composed colour, for half the pixels.

namespace qelcore {

struct SColorLayer {
    float r = 0.0f, g = 0.0f, b = 0.0f;   // each 0..1
    float a = 0.0f;                       // 0..1; outside that range it is clamped
};

// The one layer that, blended over any picture, gives what `under` and then
// `over` give: alpha a1 + a2 - a1 a2, colour (c2 a2 + c1 a1 (1 - a2)) / alpha.
// Two clear layers compose to a clear one.
SColorLayer ComposeOver(const SColorLayer& under, const SColorLayer& over);

} // namespace qelcore
