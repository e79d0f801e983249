// SPDX-License-Identifier: GPL-3.0-or-later
// Which draws change no pixel: blended by alpha, no depth written, every fragment clear.
#include <gtest/gtest.h>

#include <cstring>
#include "qelcore/ClearDraw.h"
#include "TexturedVertex.h"

using namespace qelcore;

namespace {

TEST(ClearDraw, OnlyDrawsWhoseEveryFragmentIsClearAndBlendedByAlpha) {
    // Each case changes one setting from the first row's baseline. That baseline is alpha blending
    // over, no depth writes, a modulated texture, and vertices in client memory.
    struct SCase {
        const char* what;
        uint32_t alphas[3];     // of the three vertices
        float tint = 1.0f;
        EBlendFactor dest = EBlendFactor::InvSrcAlpha;
        bool blend = true;
        bool depthWrite = false;
        bool textureAlone = false;
        bool inBuffer = false;  // the vertices in a device buffer
        // The expected answer: true when the draw changes no pixel.
        bool clear;
    };
    // Global alpha 0 clears a draw even with opaque vertices, and even from a device buffer,
    // because no vertex needs reading. Clear vertices inside a buffer do not count, because its
    // copy may be stale.
    const SCase cases[] = {
        {"laid over, every vertex clear", {0, 0, 0}, 1.0f, EBlendFactor::InvSrcAlpha, true, false, false, false, true},
        {"added, every vertex clear", {0, 0, 0}, 1.0f, EBlendFactor::One, true, false, false, false, true},
        {"global alpha 0 over opaque vertices", {255, 255, 255}, 0.0f, EBlendFactor::InvSrcAlpha, true, false, false,
         false, true},
        {"global alpha 0, vertices in a buffer", {255, 255, 255}, 0.0f, EBlendFactor::InvSrcAlpha, true, false, false,
         true, true},
        {"one vertex showing", {0, 1, 0}, 1.0f, EBlendFactor::InvSrcAlpha, true, false, false, false, false},
        {"no blending", {0, 0, 0}, 1.0f, EBlendFactor::InvSrcAlpha, false, false, false, false, false},
        {"multiplied, not by alpha", {0, 0, 0}, 1.0f, EBlendFactor::Zero, true, false, false, false, false},
        {"depth written", {0, 0, 0}, 1.0f, EBlendFactor::InvSrcAlpha, true, true, false, false, false},
        {"the texture's own alpha", {0, 0, 0}, 1.0f, EBlendFactor::InvSrcAlpha, true, false, true, false, false},
        {"clear vertices in a buffer (its copy may be stale)", {0, 0, 0}, 1.0f, EBlendFactor::InvSrcAlpha, true, false,
         false, true, false},
    };
    for (const SCase& c : cases) {
        // One vertex before the draw's first, opaque: only the drawn ones count.
        STexturedVertex v[4] = {{0, 0, 0, 0xFF102030u, 0, 0}, {}, {}, {}};
        // Alpha goes in the top byte with the same colour below it; for example, alpha 1 gives
        // 0x01102030.
        for (int i = 0; i < 3; ++i) v[i + 1].color = c.alphas[i] << 24 | 0x00102030u;
        SDrawCall call;
        call.primitive = EPrimitiveKind::Triangles;
        call.firstVertex = 1;
        call.vertexCount = 3;
        // The offsets match STexturedVertex: position at 0, colour at 12, texture coordinates at
        // 16.
        call.layout = {{0, 0, EVertexUsage::Position}, {0, 12, EVertexUsage::Diffuse}, {0, 16, EVertexUsage::TexCoord}};
        // A buffer id of 7 marks the vertices as held in a device buffer. An id of 0 means they
        // are read from v.
        call.streams[0] = {c.inBuffer ? 7u : 0u, v, sizeof v, sizeof(STexturedVertex), 0};
        call.state.alphaBlend = c.blend;
        call.state.srcBlend = EBlendFactor::SrcAlpha;
        call.state.destBlend = c.dest;
        // Depth testing is switched on together with depth writing in the "depth written" case.
        call.state.depthTest = c.depthWrite;
        call.state.depthWrite = c.depthWrite;
        call.state.tint[3] = c.tint;
        call.state.texture = 3;
        call.state.texOp = c.textureAlone ? ETexOp::SelectTexture : ETexOp::Modulate;
        EXPECT_EQ(LeavesThePictureAlone(call), c.clear) << c.what;
    }
}

TEST(ClearDraw, ADrawWithoutVertexColoursIsOpaqueWhite) {
    STexturedVertex v[3] = {};
    SDrawCall call;
    call.vertexCount = 3;
    // The layout has no Diffuse element, so the vertices count as opaque white. The blended draw
    // is therefore visible until the tint alpha drops to 0.
    call.layout = {{0, 0, EVertexUsage::Position}, {0, 16, EVertexUsage::TexCoord}};
    call.streams[0] = {0, v, sizeof v, sizeof(STexturedVertex), 0};
    call.state.alphaBlend = true;
    EXPECT_FALSE(LeavesThePictureAlone(call));
    call.state.tint[3] = 0.0f;
    EXPECT_TRUE(LeavesThePictureAlone(call));
}

} // namespace
