// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
// A colour laid over the whole picture, blended by its alpha (source alpha,
// inverse source alpha). Two such layers drawn one after the other leave the
// same picture as one layer of their composed colour, for half the pixels.

namespace qelcore {

struct SDrawCall;
struct SPipelineState;

struct SColorLayer {
    float r = 0.0f, g = 0.0f, b = 0.0f;   // each 0..1
    float a = 0.0f;                       // 0..1; outside that range it is clamped
};

// The one layer that, blended over any picture, gives what `under` and then
// `over` give: alpha a1 + a2 - a1 a2, colour (c2 a2 + c1 a1 (1 - a2)) / alpha.
// Two clear layers compose to a clear one.
SColorLayer ComposeOver(const SColorLayer& under, const SColorLayer& over);

// The layer a draw lays over the whole view of w x h pixels in one colour, as the
// device's shader computes each fragment: the picture's one texel (RGBA bytes in
// memory order; null for an untextured draw) combined with the vertices' one
// colour by the texture stage, times the tint. False when the draw is not such a
// layer (CoversViewInOneColour), tests depth or alpha, or the tint leaves 0..1.
bool LayerOfDraw(const SDrawCall& call, const uint32_t* texelRGBA, int viewW, int viewH, SColorLayer& out);

// Whether a layer is blended by its alpha over the picture (source alpha, inverse source
// alpha): two such in a row compose into one (ComposeOver).
bool BlendsOver(const SPipelineState& state);

} // namespace qelcore
