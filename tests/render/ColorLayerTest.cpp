// SPDX-License-Identifier: GPL-3.0-or-later
// Two colour layers composed into one: the picture equals the two-pass one on
// an 8-bit picture, within one unit of rounding per channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include "qelcore/ColorLayer.h"

using namespace qelcore;

namespace {

struct SPixel { int c[3]; };

// One blended pass into an 8-bit picture, as the rasteriser does it: source
// alpha over inverse source alpha, the result rounded to the channel's unit.
SPixel Blend(const SPixel& dst, const SColorLayer& layer) {
    // Out-of-range alphas are clamped, so -0.3 acts as 0 and 1.4 as 1. Both the two-pass and the
    // one-pass path go through this same clamp.
    const float a = std::clamp(layer.a, 0.0f, 1.0f);
    const float src[3] = {layer.r, layer.g, layer.b};
    SPixel out{};
    for (int i = 0; i < 3; ++i)
        out.c[i] = static_cast<int>(std::lround(src[i] * 255.0f * a + static_cast<float>(dst.c[i]) * (1.0f - a)));
    return out;
}

// The two-pass side rounds after each of its passes, while the composed side rounds once, so the
// allowed difference is one unit per channel.
TEST(ColorLayer, OneComposedPassDrawsWhatTheTwoPassesDraw) {
    struct SCase {
        const char* what;
        SColorLayer under, over;
    };
    // The cases cover a clear layer on either side, an opaque layer on either side, alphas outside
    // 0..1 and a tiny negative alpha.
    const SCase cases[] = {
        {"the night's two shades, one colour", {0.05f, 0.05f, 0.1f, 0.65f}, {0.05f, 0.05f, 0.1f, 0.4f}},
        {"two colours, both half", {1.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 0.5f}},
        {"the evening sky over the morning sky", {0.19f, 0.12f, 0.07f, 0.19f}, {0.05f, 0.07f, 0.19f, 0.44f}},
        {"a faint layer under a strong one", {0.9f, 0.8f, 0.1f, 0.03f}, {0.2f, 0.6f, 0.3f, 0.97f}},
        {"the lower one clear", {1.0f, 1.0f, 1.0f, 0.0f}, {0.3f, 0.4f, 0.5f, 0.6f}},
        {"the upper one clear", {0.3f, 0.4f, 0.5f, 0.6f}, {1.0f, 1.0f, 1.0f, 0.0f}},
        {"both clear", {0.3f, 0.4f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.0f}},
        {"the upper one opaque hides the lower", {1.0f, 0.0f, 0.0f, 0.8f}, {0.0f, 1.0f, 0.0f, 1.0f}},
        {"the lower one opaque", {1.0f, 0.5f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.25f}},
        {"alphas beyond the range are clamped", {0.2f, 0.2f, 0.2f, -0.3f}, {0.6f, 0.1f, 0.9f, 1.4f}},
        {"a slightly negative alpha (a sine at its end)", {0.0f, 0.0f, 0.0f, -4e-7f}, {0.0f, 0.0f, 0.0f, 0.3f}},
    };
    // The pictures include black and white, plus channels near the ends of the range (1 and 254),
    // where clamping and rounding show most.
    const SPixel pictures[] = {{{0, 0, 0}}, {{255, 255, 255}}, {{37, 200, 129}}, {{128, 1, 254}}, {{90, 90, 90}}};
    for (const SCase& c : cases) {
        // The composed layer does not depend on the picture, so it is made once per case.
        const SColorLayer one = ComposeOver(c.under, c.over);
        for (const SPixel& dst : pictures) {
            // The inner Blend draws the lower layer first, then the outer one draws the upper
            // layer over it.
            const SPixel twoPasses = Blend(Blend(dst, c.under), c.over);
            const SPixel onePass = Blend(dst, one);
            for (int i = 0; i < 3; ++i)
                EXPECT_LE(std::abs(onePass.c[i] - twoPasses.c[i]), 1)
                    << c.what << ", picture (" << dst.c[0] << ", " << dst.c[1] << ", " << dst.c[2] << "), channel "
                    << i << ": one pass " << onePass.c[i] << ", two passes " << twoPasses.c[i];
        }
    }
}

// The expected alphas follow under + over * (1 - under). For example, 0.65 + 0.4 * 0.35 = 0.79 and
// 0.5 + 0.5 * 0.5 = 0.75.
TEST(ColorLayer, TheComposedLayerIsAsStrongAsBothAndClearOnlyWhenBothAre) {
    struct SCase {
        float under, over, alpha;
    };
    const SCase cases[] = {
        {0.65f, 0.4f, 0.79f}, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.75f}, {1.0f, 0.3f, 1.0f}, {0.0f, 0.2f, 0.2f},
    };
    for (const SCase& c : cases) {
        // Both layers are the same grey, so any visible result must keep red at 0.5.
        const SColorLayer one = ComposeOver({0.5f, 0.5f, 0.5f, c.under}, {0.5f, 0.5f, 0.5f, c.over});
        EXPECT_NEAR(one.a, c.alpha, 1e-6f) << c.under << " then " << c.over;
        // A fully clear layer draws nothing in Blend, so its colour is left unchecked.
        if (one.a > 0.0f) {
            EXPECT_NEAR(one.r, 0.5f, 1e-6f) << "one colour stays itself";
        }
    }
}

} // namespace
