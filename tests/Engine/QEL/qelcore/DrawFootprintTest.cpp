// SPDX-License-Identifier: GPL-3.0-or-later
// Where a draw lands: the pixels it covers, clipped to the view, and whether its
// texture is laid texel on pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "qelcore/DrawFootprint.h"
#include "PixelDraw.h"
#include "SparsePicture.h"

using namespace qelcore;

namespace {

constexpr int kViewW = 100, kViewH = 80;

SDrawCall PixelDraw(EPrimitiveKind kind, const std::vector<STexturedVertex>& v, int first = 0, int count = -1,
                    int viewW = kViewW, int viewH = kViewH) {
    return PixelDrawIn(kind, v, viewW, viewH, first, count);
}

// A quad as a strip: corners (x, y) and (x + w, y + h), texture coordinates u0..u1, v0..v1.
std::vector<STexturedVertex> Quad(float x, float y, float w, float h, float u0 = 0, float v0 = 0, float u1 = 1,
                                  float v1 = 1) {
    return {{x, y, 0, ~0u, u0, v0}, {x + w, y, 0, ~0u, u1, v0}, {x, y + h, 0, ~0u, u0, v1},
            {x + w, y + h, 0, ~0u, u1, v1}};
}

std::vector<STexturedVertex> AsList(const std::vector<STexturedVertex>& strip) {
    return {strip[0], strip[1], strip[2], strip[2], strip[1], strip[3]};
}

std::vector<STexturedVertex> AsFan(const std::vector<STexturedVertex>& strip) {
    return {strip[0], strip[1], strip[3], strip[2]};
}

TEST(DrawFootprint, CoveredPixelsAreTheTrianglesAreaInView) {
    struct SCase {
        const char* what;
        EPrimitiveKind kind;
        std::vector<STexturedVertex> vertices;
        int first = 0;
        int count = -1;
        double pixels;
    };
    std::vector<STexturedVertex> twoQuads = Quad(0, 0, 10, 10);
    const std::vector<STexturedVertex> second = Quad(50, 50, 4, 5);
    twoQuads.insert(twoQuads.end(), second.begin(), second.end());
    std::vector<STexturedVertex> overlapping = AsList(Quad(0, 0, 10, 10));
    const std::vector<STexturedVertex> again = AsList(Quad(5, 5, 10, 10));
    overlapping.insert(overlapping.end(), again.begin(), again.end());
    const SCase cases[] = {
        {"a strip quad", EPrimitiveKind::TriangleStrip, Quad(5, 5, 10, 10), 0, -1, 100},
        {"a list quad", EPrimitiveKind::Triangles, AsList(Quad(5, 5, 20, 5)), 0, -1, 100},
        {"a fan quad", EPrimitiveKind::TriangleFan, AsFan(Quad(5, 5, 20, 5)), 0, -1, 100},
        {"half out on the left", EPrimitiveKind::TriangleStrip, Quad(-5, 0, 10, 10), 0, -1, 50},
        {"out below", EPrimitiveKind::TriangleStrip, Quad(0, 80, 10, 10), 0, -1, 0},
        {"larger than the view", EPrimitiveKind::TriangleStrip, Quad(-50, -50, 300, 300), 0, -1, kViewW * kViewH},
        {"overlaps counted each time", EPrimitiveKind::Triangles, overlapping, 0, -1, 200},
        {"only the draw's own vertices", EPrimitiveKind::TriangleStrip, twoQuads, 4, 4, 20},
        {"a diamond", EPrimitiveKind::TriangleFan,
         {{50, 30, 0, ~0u, 0, 0}, {60, 40, 0, ~0u, 0, 0}, {50, 50, 0, ~0u, 0, 0}, {40, 40, 0, ~0u, 0, 0}}, 0, -1, 200},
        {"a triangle cut by a corner", EPrimitiveKind::Triangles,
         {{90, 70, 0, ~0u, 0, 0}, {110, 70, 0, ~0u, 0, 0}, {90, 90, 0, ~0u, 0, 0}}, 0, -1, 100},
        {"lines cover nothing", EPrimitiveKind::Lines, Quad(5, 5, 10, 10), 0, -1, 0},
    };
    for (const SCase& c : cases) {
        const SDrawCall call = PixelDraw(c.kind, c.vertices, c.first, c.count);
        EXPECT_NEAR(CoveredPixels(call, kViewW, kViewH), c.pixels, 1e-3) << c.what;
    }
}

TEST(DrawFootprint, HomogeneousPositionsPointsAndShortStreams) {
    // The same quad with every clip coordinate doubled: the same pixels.
    const std::vector<STexturedVertex> quad = Quad(5, 5, 10, 10);
    SDrawCall call = PixelDraw(EPrimitiveKind::TriangleStrip, quad);
    for (auto& row : call.state.mvp)
        for (float& x : row) x *= 2.0f;
    EXPECT_NEAR(CoveredPixels(call, kViewW, kViewH), 100, 1e-3);

    // Points count their size squared when their centre is in view.
    const std::vector<STexturedVertex> points = {
        {10, 10, 0, ~0u, 0, 0}, {99, 79, 0, ~0u, 0, 0}, {120, 10, 0, ~0u, 0, 0}};
    SDrawCall dots = PixelDraw(EPrimitiveKind::Points, points);
    dots.state.pointSize = 4.0f;
    EXPECT_NEAR(CoveredPixels(dots, kViewW, kViewH), 32, 1e-3);

    // A draw reaching past its stream's bytes counts only the triangles it has.
    const std::vector<STexturedVertex> list = AsList(Quad(0, 0, 10, 10));
    SDrawCall shortStream = PixelDraw(EPrimitiveKind::Triangles, list);
    shortStream.vertexCount = 9;
    EXPECT_NEAR(CoveredPixels(shortStream, kViewW, kViewH), 100, 1e-3);
}

TEST(DrawFootprint, TexelsOnPixelsOnlyAtTheTexturesSizeOnWholePixels) {
    constexpr int kTex = 16;
    struct SCase {
        const char* what;
        std::vector<STexturedVertex> vertices;
        float texOffsetU = 0;     // the texture transform's offset
        bool onPixels;
    };
    const SCase cases[] = {
        {"at its size on whole pixels", Quad(10, 20, 16, 16), 0, true},
        {"half a pixel across", Quad(10.5f, 20, 16, 16), 0, false},
        {"twice its size", Quad(10, 20, 32, 32), 0, false},
        {"squeezed", Quad(10, 20, 16, 15, 0, 0, 1, 1), 0, false},
        {"mirrored", Quad(10, 20, 16, 16, 1, 0, 0, 1), 0, true},
        {"a part of it at its size", Quad(10, 20, 8, 4, 0.25f, 0.5f, 0.75f, 0.75f), 0, true},
        {"moved by whole texels", Quad(10, 20, 16, 16), 0.25f, true},
        {"moved by half a texel", Quad(10, 20, 16, 16), 0.5f / kTex, false},
        {"turned a quarter",
         {{10, 20, 0, ~0u, 0, 1}, {26, 20, 0, ~0u, 0, 0}, {10, 36, 0, ~0u, 1, 1}, {26, 36, 0, ~0u, 1, 0}}, 0, false},
    };
    for (const SCase& c : cases) {
        SDrawCall call = PixelDraw(EPrimitiveKind::TriangleStrip, c.vertices);
        call.state.texMatrix[4] = c.texOffsetU;
        EXPECT_EQ(TexelsOnPixels(call, kTex, kTex, kViewW, kViewH), c.onPixels) << c.what;
    }
    // One quad of a list off the grid spoils the draw.
    std::vector<STexturedVertex> list = AsList(Quad(10, 20, 16, 16));
    const std::vector<STexturedVertex> off = AsList(Quad(40.25f, 20, 16, 16));
    list.insert(list.end(), off.begin(), off.end());
    EXPECT_FALSE(TexelsOnPixels(PixelDraw(EPrimitiveKind::Triangles, list), kTex, kTex, kViewW, kViewH));
    // Vertices in a device buffer may have been written in place since its copy.
    const std::vector<STexturedVertex> buffered = Quad(10, 20, 16, 16);
    SDrawCall inBuffer = PixelDraw(EPrimitiveKind::TriangleStrip, buffered);
    inBuffer.streams[0].buffer = 7;
    EXPECT_FALSE(TexelsOnPixels(inBuffer, kTex, kTex, kViewW, kViewH));
    // Without texture coordinates there is nothing to lay.
    SDrawCall bare = PixelDraw(EPrimitiveKind::TriangleStrip, buffered);
    bare.layout.pop_back();
    EXPECT_FALSE(TexelsOnPixels(bare, kTex, kTex, kViewW, kViewH));
}

// A blended draw of a picture that is clear but for a few texels.
SDrawCall PictureDraw(const std::vector<STexturedVertex>& v, int viewW = kViewW, int viewH = kViewH) {
    SDrawCall call = PixelDraw(EPrimitiveKind::TriangleStrip, v, 0, -1, viewW, viewH);
    call.state.texture = 1;
    call.state.alphaBlend = true;
    return call;
}

// How many of the rectangles hold the pixel.
int RectsHolding(const std::vector<SPixelRect>& rects, int x, int y) {
    int n = 0;
    for (const SPixelRect& r : rects) n += x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
    return n;
}

bool InSomeRect(const std::vector<SPixelRect>& rects, int x, int y) { return RectsHolding(rects, x, y) > 0; }

// Every pixel of a quad whose sample can read a visible texel lies in a rectangle, none in two
// (a blended pixel drawn twice would change), and the rectangles hold far fewer pixels than the quad: pictures placed at their size, stretched,
// squeezed, mirrored, a part of one and moved by the texture transform.
TEST(DrawFootprint, SeenPixelRectsHoldEveryPixelThatSamplesAVisibleTexel) {
    constexpr int kW = 320, kH = 240;
    SPicture picture(128, 96);
    for (const auto& [x, y] : {std::pair{20, 20}, {0, 5}, {127, 95}, {40, 31}, {47, 16}, {31, 32}, {64, 40}, {65, 40}})
        picture.Put(x, y, 255);
    CTexelTiles tiles;
    tiles.Scan(picture.w, picture.h, picture.rgba.data());
    struct SCase {
        const char* what;
        float x, y, w, h, u0, v0, u1, v1;
        float texOffsetV = 0;
    };
    const SCase cases[] = {
        {"at its size", 10, 20, 128, 96, 0, 0, 1, 1},
        {"stretched to the view", 0, 0, kW, kH, 0, 0, 1, 1},
        {"stretched off the pixel grid", 3.3f, 7.7f, 151.1f, 113.9f, 0, 0, 1, 1},
        {"squeezed", 5, 5, 96, 72, 0, 0, 1, 1},
        {"mirrored both ways", 0, 0, 256, 192, 1, 1, 0, 0},
        {"a part of it", 30, 40, 100, 50, 0.5f, 0.75f, 1, 1},
        {"moved by the texture transform", 0, 0, 256, 96, 0, 0, 1, 0.5f, 0.25f},
        {"partly out of view", -50, -30, kW, kH, 0, 0, 1, 1},
    };
    for (const SCase& c : cases) {
        const std::vector<STexturedVertex> quad = Quad(c.x, c.y, c.w, c.h, c.u0, c.v0, c.u1, c.v1);
        SDrawCall call = PictureDraw(quad, kW, kH);
        call.state.texMatrix[5] = c.texOffsetV;
        SPixelRect out[64];
        const int n = SeenPixelRects(call, tiles, kW, kH, out, 64);
        ASSERT_GT(n, 0) << c.what;
        const std::vector<SPixelRect> rects(out, out + n);
        long inRects = 0, inQuad = 0;
        for (int row = 0; row < kH; ++row)
            for (int col = 0; col < kW; ++col) {
                // The pixel's centre, rows counted down as the vertices are; inside the quad?
                const double fx = (col + 0.5 - c.x) / c.w, fy = (row + 0.5 - c.y) / c.h;
                if (fx < 0 || fx >= 1 || fy < 0 || fy >= 1) continue;
                ++inQuad;
                const double s = (c.u0 + fx * (c.u1 - c.u0)) * picture.w;
                const double t = (c.v0 + fy * (c.v1 - c.v0) + c.texOffsetV) * picture.h;
                const int holding = RectsHolding(rects, col, kH - 1 - row);
                ASSERT_LE(holding, 1) << c.what << ": pixel " << col << "," << row << " would be drawn twice";
                const bool in = holding == 1;
                inRects += in;
                if (SampleSeesAnything(picture, s, t)) {
                    ASSERT_TRUE(in) << c.what << ": pixel " << col << "," << row << " samples " << s << "," << t;
                }
            }
        EXPECT_LT(inRects, inQuad / 2) << c.what;
    }
}

TEST(DrawFootprint, SeenPixelRectsOnlyForAPlainBlendedPictureOnce) {
    SPicture picture(64, 48);
    picture.Put(20, 20, 255);
    CTexelTiles tiles;
    tiles.Scan(picture.w, picture.h, picture.rgba.data());
    const std::vector<STexturedVertex> quad = Quad(10, 20, 64, 48);
    const std::vector<STexturedVertex> twice = Quad(0, 0, 100, 80, 0, 0, 2, 2);
    const std::vector<STexturedVertex> turned = {
        {10, 20, 0, ~0u, 0, 1}, {74, 20, 0, ~0u, 0, 0}, {10, 68, 0, ~0u, 1, 1}, {74, 68, 0, ~0u, 1, 0}};
    struct SCase {
        const char* what;
        const std::vector<STexturedVertex>* vertices;
        void (*change)(SDrawCall&);
        int rects;   // -1: drawn whole
    };
    const SCase cases[] = {
        {"over, blended by alpha", &quad, [](SDrawCall&) {}, 1},
        {"added", &quad, [](SDrawCall& c) { c.state.destBlend = EBlendFactor::One; }, 1},
        {"texture alone selected", &quad, [](SDrawCall& c) { c.state.texOp = ETexOp::SelectTexture; }, 1},
        {"not blended", &quad, [](SDrawCall& c) { c.state.alphaBlend = false; }, -1},
        {"the source added whatever its alpha", &quad, [](SDrawCall& c) { c.state.srcBlend = EBlendFactor::One; }, -1},
        {"the destination scaled by the source colour", &quad,
         [](SDrawCall& c) { c.state.destBlend = EBlendFactor::InvSrcColor; }, -1},
        {"depth written", &quad, [](SDrawCall& c) { c.state.depthWrite = true; }, -1},
        {"no texture", &quad, [](SDrawCall& c) { c.state.texture = 0; }, -1},
        {"point sprites", &quad, [](SDrawCall& c) { c.state.pointSprite = true; }, -1},
        {"in a device buffer", &quad, [](SDrawCall& c) { c.streams[0].buffer = 7; }, -1},
        {"repeated", &twice, [](SDrawCall&) {}, -1},
        {"turned a quarter", &turned, [](SDrawCall&) {}, -1},
        {"in perspective", &quad, [](SDrawCall& c) { c.state.mvp[0][3] = 0.001f; }, -1},
    };
    for (const SCase& c : cases) {
        SDrawCall call = PictureDraw(*c.vertices);
        c.change(call);
        SPixelRect out[8];
        EXPECT_EQ(SeenPixelRects(call, tiles, kViewW, kViewH, out, 8), c.rects) << c.what;
    }
    // The one visible texel's tile, texels 16..31 each way: pixels 26..41 across, rows 28..43 counted up.
    SPixelRect out[8];
    ASSERT_EQ(SeenPixelRects(PictureDraw(quad), tiles, kViewW, kViewH, out, 8), 1);
    EXPECT_EQ(out[0], (SPixelRect{26, 28, 42, 44}));
    // Nothing visible: nothing drawn. Everything visible: drawn whole.
    SPicture clear(64, 48), full(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) full.Put(x, y, 1);
    for (const auto& [p, want] : {std::pair{&clear, 0}, {&full, -1}}) {
        tiles.Scan(p->w, p->h, p->rgba.data());
        EXPECT_EQ(SeenPixelRects(PictureDraw(quad), tiles, kViewW, kViewH, out, 8), want);
    }
}

// Scattered texels that would need more rectangles than allowed, or whose rectangles would cost
// more draws than their pixels are worth, are taken by blocks of tiles.
TEST(DrawFootprint, SeenPixelRectsTakeBlocksOfTilesBeyondTheirNumber) {
    SPicture picture(256, 256);
    for (int y = 8; y < 256; y += 32)
        for (int x = 8; x < 128; x += 32) picture.Put(x, y, 255);   // every other tile of the left half
    CTexelTiles tiles;
    tiles.Scan(picture.w, picture.h, picture.rgba.data());
    const std::vector<STexturedVertex> quad = Quad(0, 0, 512, 512);
    SPixelRect out[64];
    const int many = SeenPixelRects(PictureDraw(quad, 512, 512), tiles, 512, 512, out, 64);
    EXPECT_EQ(many, 32) << "a rectangle a visible tile, none merged";
    // Draws that cost as much as the pixels they save: the left half in one.
    EXPECT_EQ(SeenPixelRects(PictureDraw(quad, 512, 512), tiles, 512, 512, out, 64, 40000.0), 1);
    const int few = SeenPixelRects(PictureDraw(quad, 512, 512), tiles, 512, 512, out, 16);
    ASSERT_GT(few, 0);
    EXPECT_LE(few, 16);
    for (int y = 8; y < 256; y += 32)
        for (int x = 8; x < 128; x += 32)
            EXPECT_TRUE(InSomeRect({out, out + few}, 2 * x + 1, 511 - (2 * y + 1))) << x << "," << y;
}

} // namespace
