// SPDX-License-Identifier: GPL-3.0-or-later
// Where a draw lands: the pixels it covers, clipped to the view, and whether its
// texture is laid texel on pixel.
#include <gtest/gtest.h>

#include <vector>
#include "qelcore/DrawFootprint.h"
#include "TexturedVertex.h"

using namespace qelcore;

namespace {

constexpr int kViewW = 100, kViewH = 80;

// A draw of the vertices in the view's pixels (origin top-left, y down), as the 2D mode sends them; it
// points at the vertices, which must outlive it.
SDrawCall PixelDraw(EPrimitiveKind kind, const std::vector<STexturedVertex>& v, int first = 0, int count = -1) {
    SDrawCall call;
    call.primitive = kind;
    call.firstVertex = first;
    call.vertexCount = count < 0 ? static_cast<int>(v.size()) - first : count;
    call.layout = {{0, 0, EVertexUsage::Position}, {0, 12, EVertexUsage::Diffuse}, {0, 16, EVertexUsage::TexCoord}};
    call.streams[0] = {0, v.data(), v.size() * sizeof(STexturedVertex), sizeof(STexturedVertex), 0};
    SPipelineState& st = call.state;
    st.mvp[0][0] = 2.0f / kViewW;
    st.mvp[1][1] = -2.0f / kViewH;
    st.mvp[3][0] = -1.0f;
    st.mvp[3][1] = 1.0f;
    return call;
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

} // namespace
