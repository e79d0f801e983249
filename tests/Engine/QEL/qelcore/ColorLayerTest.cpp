// SPDX-License-Identifier: GPL-3.0-or-later
// Two colour layers composed into one: the picture equals the two-pass one on
// an 8-bit picture, within one unit of rounding per channel. And which draws
// lay one colour over the whole view, in what colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "qelcore/ColorLayer.h"
#include "qelcore/RenderDevice.h"
#include "PixelDraw.h"

using namespace qelcore;

namespace {

// Channels are whole 0..255 units, as in an 8-bit picture.
struct SPixel { int c[3]; };

// One blended pass into an 8-bit picture, as the rasteriser does it: source
// alpha over inverse source alpha, the result rounded to the channel's unit.
SPixel Blend(const SPixel& dst, const SColorLayer& layer) {
    // Alpha is clamped before use, so the cases with alpha beyond the range, and the tiny negative
    // alpha, blend as 0 or 1.
    const float a = std::clamp(layer.a, 0.0f, 1.0f);
    const float src[3] = {layer.r, layer.g, layer.b};
    SPixel out{};
    for (int i = 0; i < 3; ++i)
        out.c[i] = static_cast<int>(std::lround(src[i] * 255.0f * a + static_cast<float>(dst.c[i]) * (1.0f - a)));
    return out;
}

TEST(ColorLayer, OneComposedPassDrawsWhatTheTwoPassesDraw) {
    struct SCase {
        const char* what;
        SColorLayer under, over;
    };
    // The cases cover clear and opaque layers on either side, alpha outside 0..1, and both layers
    // in one colour.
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
    // The pictures include black, white and uneven channels, so rounding is exercised at both ends
    // and in between.
    const SPixel pictures[] = {{{0, 0, 0}}, {{255, 255, 255}}, {{37, 200, 129}}, {{128, 1, 254}}, {{90, 90, 90}}};
    for (const SCase& c : cases) {
        // The composed layer is computed once per case, then checked against every picture.
        const SColorLayer one = ComposeOver(c.under, c.over);
        for (const SPixel& dst : pictures) {
            // The under layer is drawn first and the over layer on top of it, as two separate
            // rounded passes.
            const SPixel twoPasses = Blend(Blend(dst, c.under), c.over);
            const SPixel onePass = Blend(dst, one);
            for (int i = 0; i < 3; ++i)
                EXPECT_LE(std::abs(onePass.c[i] - twoPasses.c[i]), 1)
                    << c.what << ", picture (" << dst.c[0] << ", " << dst.c[1] << ", " << dst.c[2] << "), channel "
                    << i << ": one pass " << onePass.c[i] << ", two passes " << twoPasses.c[i];
        }
    }
}

TEST(ColorLayer, TheComposedLayerIsAsStrongAsBothAndClearOnlyWhenBothAre) {
    struct SCase {
        float under, over, alpha;
    };
    // The composed alpha is under + over - under × over. For example, 0.65 and 0.4 give 1.05 -
    // 0.26 = 0.79, 0.5 and 0.5 give 0.75, and any opaque layer gives 1.
    const SCase cases[] = {
        {0.65f, 0.4f, 0.79f}, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.75f}, {1.0f, 0.3f, 1.0f}, {0.0f, 0.2f, 0.2f},
    };
    for (const SCase& c : cases) {
        const SColorLayer one = ComposeOver({0.5f, 0.5f, 0.5f, c.under}, {0.5f, 0.5f, 0.5f, c.over});
        EXPECT_NEAR(one.a, c.alpha, 1e-6f) << c.under << " then " << c.over;
        // The colour check is skipped for a clear result, whose colour draws nothing.
        if (one.a > 0.0f) {
            EXPECT_NEAR(one.r, 0.5f, 1e-6f) << "one colour stays itself";
        }
    }
}


constexpr int kLayerViewW = 64, kLayerViewH = 48;

// A draw over the view, blended, of a texture the device knows.
SDrawCall LayerDraw(EPrimitiveKind kind, const std::vector<STexturedVertex>& v) {
    // Blending is switched on and texture 7 is bound, so the draw counts as textured. The texel
    // passed to LayerOfDraw supplies its colour.
    SDrawCall call = PixelDrawIn(kind, v, kLayerViewW, kLayerViewH);
    call.state.alphaBlend = true;
    call.state.texture = 7;
    return call;
}

std::vector<STexturedVertex> Strip(float x0, float y0, float x1, float y1, uint32_t color = 0xFFFFFFFFu) {
    // Strip order: top-left, top-right, bottom-left, bottom-right, with texture coordinates 0..1
    // across the corners.
    return {{x0, y0, 0, color, 0, 0}, {x1, y0, 0, color, 1, 0}, {x0, y1, 0, color, 0, 1}, {x1, y1, 0, color, 1, 1}};
}

TEST(ColorLayer, ADrawOverTheWholeViewInOneColourIsALayerOfTheShadersColour) {
    // memcpy lays the four bytes into the word in memory order, so the texel's layout follows r,
    // g, b, a as written.
    const auto texel = [](uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        const uint8_t bytes[4] = {r, g, b, a};
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        return word;
    };
    const uint32_t sky = texel(51, 102, 204, 48);
    // past overhangs the view on every side, and narrow stops one pixel short of the right edge.
    const std::vector<STexturedVertex> whole = Strip(0, 0, kLayerViewW, kLayerViewH), past = Strip(-30, -10, 100, 90);
    const std::vector<STexturedVertex> narrow = Strip(0, 0, kLayerViewW - 1.0f, kLayerViewH);
    // The expectations read 0x80FF3300 as alpha 0x80, red 0xFF, green 0x33 and blue 0.
    const std::vector<STexturedVertex> tinted = Strip(0, 0, kLayerViewW, kLayerViewH, 0x80FF3300u);
    std::vector<STexturedVertex> mixed = whole;
    // Only the low byte differs, yet that is enough to make the vertex colours unequal, so no
    // layer is found.
    mixed[3].color = 0xFFFFFFFEu;
    // list shares diagonal 1-2; fan and halves cover the view through diagonal 0-3. sameHalfTwice
    // repeats one triangle, and adjacentHalves overlap, so parts are drawn twice while others are
    // left uncovered.
    const std::vector<STexturedVertex> list = {whole[0], whole[1], whole[2], whole[2], whole[1], whole[3]};
    const std::vector<STexturedVertex> sameHalfTwice = {whole[0], whole[1], whole[2], whole[0], whole[1], whole[2]};
    const std::vector<STexturedVertex> fan = {whole[0], whole[1], whole[3], whole[2]};
    const std::vector<STexturedVertex> halves = {whole[0], whole[1], whole[3], whole[0], whole[3], whole[2]};
    const std::vector<STexturedVertex> adjacentHalves = {whole[0], whole[1], whole[3], whole[0], whole[1], whole[2]};
    struct SCase {
        const char* what;
        EPrimitiveKind kind;
        const std::vector<STexturedVertex>* vertices;
        ETexOp op = ETexOp::Modulate;
        bool textured = true;
        float tintAlpha = 1.0f;
        bool depth = false, alphaTest = false;
        bool layer = true;
        SColorLayer want = {};
    };
    // The expected colour is the sky texel's bytes divided by 255.
    const float r = 51 / 255.0f, g = 102 / 255.0f, b = 204 / 255.0f, a = 48 / 255.0f;
    // For example, Modulate multiplies green to 0x33/255 × 102/255 = 0.2 × 0.4 = 0.08. Add sums
    // and clamps each channel, while the alpha is still the product. Untextured takes the vertex
    // colour, scaled in alpha by the tint.
    const SCase cases[] = {
        {"a sky stretched over the view", EPrimitiveKind::TriangleStrip, &whole, ETexOp::Modulate, true, 0.5f, false,
         false, true, {r, g, b, a * 0.5f}},
        {"past the view's edges", EPrimitiveKind::TriangleStrip, &past, ETexOp::Modulate, true, 1.0f, false, false,
         true, {r, g, b, a}},
        {"a list of two triangles", EPrimitiveKind::Triangles, &list, ETexOp::Modulate, true, 1.0f, false, false, true,
         {r, g, b, a}},
        {"a fan", EPrimitiveKind::TriangleFan, &fan, ETexOp::Modulate, true, 1.0f, false, false, true, {r, g, b, a}},
        {"halves along the other diagonal", EPrimitiveKind::Triangles, &halves, ETexOp::Modulate, true, 1.0f, false,
         false, true, {r, g, b, a}},
        {"a vertex colour modulated", EPrimitiveKind::TriangleStrip, &tinted, ETexOp::Modulate, true, 1.0f, false,
         false, true, {r, (0x33 / 255.0f) * g, 0.0f, (0x80 / 255.0f) * a}},
        {"the texture alone", EPrimitiveKind::TriangleStrip, &tinted, ETexOp::SelectTexture, true, 1.0f, false, false,
         true, {r, g, b, a}},
        {"the vertex colour, the texture's alpha", EPrimitiveKind::TriangleStrip, &tinted, ETexOp::SelectDiffuse, true,
         1.0f, false, false, true, {1.0f, 0x33 / 255.0f, 0.0f, (0x80 / 255.0f) * a}},
        {"added, clamped", EPrimitiveKind::TriangleStrip, &tinted, ETexOp::Add, true, 1.0f, false, false, true,
         {1.0f, std::min(0x33 / 255.0f + g, 1.0f), b, (0x80 / 255.0f) * a}},
        {"untextured", EPrimitiveKind::TriangleStrip, &tinted, ETexOp::Modulate, false, 0.25f, false, false, true,
         {1.0f, 0x33 / 255.0f, 0.0f, (0x80 / 255.0f) * 0.25f}},
        {"short of the right edge", EPrimitiveKind::TriangleStrip, &narrow, ETexOp::Modulate, true, 1.0f, false, false,
         false},
        {"vertices of two colours", EPrimitiveKind::TriangleStrip, &mixed, ETexOp::Modulate, true, 1.0f, false, false,
         false},
        {"one half drawn twice", EPrimitiveKind::Triangles, &sameHalfTwice, ETexOp::Modulate, true, 1.0f, false, false,
         false},
        {"two halves that overlap", EPrimitiveKind::Triangles, &adjacentHalves, ETexOp::Modulate, true, 1.0f, false,
         false, false},
        {"depth tested", EPrimitiveKind::TriangleStrip, &whole, ETexOp::Modulate, true, 1.0f, true, false, false},
        {"alpha tested", EPrimitiveKind::TriangleStrip, &whole, ETexOp::Modulate, true, 1.0f, false, true, false},
    };
    for (const SCase& c : cases) {
        SDrawCall call = LayerDraw(c.kind, *c.vertices);
        call.state.texOp = c.op;
        // An untextured case unbinds the texture and passes no texel, so only the vertex colour
        // and tint remain.
        call.state.texture = c.textured ? 7 : 0;
        call.state.tint[3] = c.tintAlpha;
        call.state.depthTest = c.depth;
        call.state.alphaTest = c.alphaTest;
        SColorLayer got{};
        // Whether a layer was found is asserted first, and the colour is compared only when one is
        // expected.
        ASSERT_EQ(LayerOfDraw(call, c.textured ? &sky : nullptr, kLayerViewW, kLayerViewH, got), c.layer) << c.what;
        if (!c.layer) continue;
        EXPECT_FLOAT_EQ(got.r, c.want.r) << c.what;
        EXPECT_FLOAT_EQ(got.g, c.want.g) << c.what;
        EXPECT_FLOAT_EQ(got.b, c.want.b) << c.what;
        EXPECT_FLOAT_EQ(got.a, c.want.a) << c.what;
    }
    // Vertices in a device buffer may have been written since their copy: not read.
    SDrawCall inBuffer = LayerDraw(EPrimitiveKind::TriangleStrip, whole);
    // Any nonzero buffer id places the vertices in a device buffer.
    inBuffer.streams[0].buffer = 3;
    SColorLayer got{};
    EXPECT_FALSE(LayerOfDraw(inBuffer, &sky, kLayerViewW, kLayerViewH, got));
    // Blended over: only source alpha over inverse source alpha composes.
    SPipelineState over;
    // With only alpha blending switched on, the default factors must count as source alpha over
    // inverse source alpha.
    over.alphaBlend = true;
    EXPECT_TRUE(BlendsOver(over));
    SPipelineState added = over;
    // Additive blending does not compose with the over formula, so it is rejected.
    added.destBlend = EBlendFactor::One;
    EXPECT_FALSE(BlendsOver(added));
    SPipelineState opaque = over;
    opaque.alphaBlend = false;
    EXPECT_FALSE(BlendsOver(opaque));
}

} // namespace
