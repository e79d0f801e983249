// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing through the null device: buffers, streams, state the draw takes.
#include <cmath>
#include <limits>
#include "RenderFixture.h"
#include "qelcore/D3DStateTable.h"

using namespace qelcore;
using rendertest::NullRenderTest;

namespace {
// DrawTest adds one shared quad and a helper that draws it. Each test still gets its own 1024 x
// 768 render system on the null device from NullRenderTest::SetUp, and `dev` records what every
// draw took.
class DrawTest : public NullRenderTest {
protected:
    // The four corners of a 100 x 50 quad are in strip order: top-left, top-right, bottom-left,
    // bottom-right. Each carries the same colour and uv running 0..1. The fields follow the
    // XYZDiffuseTex1 layout: position at 0, colour at byte 12, uv at byte 16, 24 bytes per vertex.
    SVertex quad[4] = {{0, 0, 0, 0xFF102030u, 0, 0}, {100, 0, 0, 0xFF102030u, 1, 0},
                       {0, 50, 0, 0xFF102030u, 0, 1}, {100, 50, 0, 0xFF102030u, 1, 1}};
    // The helper binds XYZDiffuseTex1 and draws the quad from user memory as a 2-triangle strip,
    // which is 4 vertices. Most tests then inspect dev->LastDraw() for the pipeline state the draw
    // took.
    void DrawQuadUP() {
        render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
        ASSERT_EQ(render->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad, 24), 0);
    }
};
} // namespace

// FVF 322 is position + diffuse + one uv at stride 24 (see FvfCodesTheGameUses). Lock returns
// CPU-side memory, and the device copy is expected to change only at Unlock.
TEST_F(DrawTest, VertexBufferBytesReachTheDeviceAtUnlockAndTheDrawReadsThem) {
    CVertexBuffer vb;
    ASSERT_EQ(render->CreateVertexBuffer(sizeof quad, 24, 0, 322, 1, vb), 0);
    auto* p = static_cast<SVertex*>(vb.Lock());
    ASSERT_NE(p, nullptr);
    std::copy(std::begin(quad), std::end(quad), p);
    // Not on the device before Unlock.
    const auto* bytes = reinterpret_cast<const uint8_t*>(quad);
    // The device bytes must still differ here. A device that copied at Lock time, or shared the
    // CPU memory, would fail this check.
    EXPECT_NE(dev->Buffers().at(vb.GetHandle()), std::vector<uint8_t>(bytes, bytes + sizeof quad));
    vb.Unlock();
    EXPECT_EQ(std::memcmp(dev->Buffers().at(vb.GetHandle()).data(), quad, sizeof quad), 0);

    render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    render->SetVertexBuffer(0, &vb, 0);
    // Start vertex 1 with one triangle-list primitive reads vertices 1..3, which fits inside the
    // 4-vertex buffer.
    ASSERT_EQ(render->DrawPrimitive(PT_TRIANGLELIST, 1, 1), 0);
    const auto* r = dev->LastDraw();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->primitive, EPrimitiveKind::Triangles);
    EXPECT_EQ(r->firstVertex, 1);
    EXPECT_EQ(r->vertexCount, 3);
    EXPECT_EQ(r->strides[0], 24);
    EXPECT_EQ(r->buffers[0], vb.GetHandle());
    // The recorded bytes begin at firstVertex, so record index 0 is quad[1] (x = 100), and index 2
    // is quad[3].
    EXPECT_EQ(ReadVertex(*r, 0).x, 100.0f);   // starts at vertex 1
    EXPECT_EQ(ReadVertex(*r, 2).color, 0xFF102030u);
}

TEST_F(DrawTest, DrawsThatWouldReadBadMemoryAreRefused) {
    CVertexBuffer vb;
    // The buffer holds exactly 3 vertices (72 bytes), valid indices 0..2, so every out-of-range
    // case below is one step past that.
    ASSERT_EQ(render->CreateVertexBuffer(3 * 24, 24, 0, 322, 1, vb), 0);
    render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    render->SetVertexBuffer(0, &vb, 0);
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, 1, 1), 0);   // vertices 1..3 of 3
    // Two triangles need 6 vertices; only 3 exist.
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, 0, 2), 0);
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, -1, 1), 0);
    // 99 is no primitive type, so the draw must fail instead of guessing one.
    EXPECT_LT(render->DrawPrimitive(99, 0, 1), 0);
    vb.Lock();
    // A locked buffer cannot be read by a draw, even with valid ranges.
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, 0, 1), 0);   // still locked
    vb.Unlock();
    EXPECT_EQ(render->DrawPrimitive(PT_TRIANGLELIST, 0, 1), 0);
    // A buffer released while bound leaves the stream empty, not dangling.
    auto* heap = render->CreateVertexBuffer(3 * 24, 24, 322);
    ASSERT_NE(heap, nullptr);
    render->SetVertexBuffer(0, heap, 0);
    // Deleting the bound buffer must clear stream 0. Otherwise the next draw would read freed
    // memory instead of failing.
    delete heap;  // its destructor unbinds it
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, 0, 1), 0);
    // Of all the draws in this test only the one after Unlock reached the device.
    EXPECT_EQ(dev->DrawCount(), 1);
}

// XYZTex1_Diffuse puts position + uv (20 bytes, FVF 258) on stream 0 and colour (4 bytes, FVF 64)
// on stream 1. A draw needs both streams bound.
TEST_F(DrawTest, ParticleDeclarationTakesTwoStreams) {
    CVertexBuffer pos, col;
    ASSERT_EQ(render->CreateVertexBuffer(6 * 20, 20, 0, 258, 1, pos), 0);
    ASSERT_EQ(render->CreateVertexBuffer(6 * 4, 4, 0, 64, 1, col), 0);
    render->BindDeclaration(render->GetDeclarationID(L"XYZTex1_Diffuse"));
    render->SetVertexBuffer(0, &pos, 0);
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, 0, 2), 0);   // no colour stream yet
    render->SetVertexBuffer(1, &col, 0);
    ASSERT_EQ(render->DrawPrimitive(PT_TRIANGLELIST, 0, 2), 0);
    const auto* r = dev->LastDraw();
    EXPECT_EQ(r->strides[0], 20);
    EXPECT_EQ(r->strides[1], 4);
    EXPECT_EQ(r->buffers[1], col.GetHandle());
}

TEST_F(DrawTest, GlobalAlphaIsClampedWhenTheDrawTakesIt) {
    // Each pair is {value set, tint alpha the draw records}. 1.7 clamps to 1, -0.3 to 0, NaN to 0,
    // +infinity to 1, and 0.25 passes unchanged.
    const float cases[][2] = {{1.7f, 1.0f}, {-0.3f, 0.0f}, {0.25f, 0.25f},
                              {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                              {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        render->SetGlobalAlpha(c[0]);
        DrawQuadUP();
        EXPECT_EQ(dev->LastDraw()->state.tint[3], c[1]) << c[0];
    }
    render->SetGlobalAlpha(1.7f);
    // Clamping happens only when the draw copies alpha into the pipeline state; the getter returns
    // what was set.
    EXPECT_EQ(render->GetGlobalAlpha(), 1.7f);   // the stored value is not changed
}

// With TTFF_COUNT2 the texture matrix's third row (_31, _32) becomes the uv offset in the six
// recorded floats: a 2x2 part, then the offset.
TEST_F(DrawTest, TextureTransformCount2BecomesTheUvOffsetOfTheThirdRow) {
    qelmath::Mat4 t;
    t.m[2][0] = 0.25f;
    t.m[2][1] = 0.5f;
    render->SetTransform(TS_TEXTURE0, t);
    DrawQuadUP();
    const float identity[6] = {1, 0, 0, 1, 0, 0};
    // The transform is set but the stage flags are still 0, so the draw records identity and
    // ignores the matrix.
    EXPECT_TRUE(std::equal(identity, identity + 6, dev->LastDraw()->state.texMatrix));  // flags still 0

    render->SetTextureStageState(0, TSS_TEXTURETRANSFORMFLAGS, TTFF_COUNT2);
    DrawQuadUP();
    const float* tm = dev->LastDraw()->state.texMatrix;
    // uv' = (u, v, 1) * rows: the offset comes from _31, _32.
    EXPECT_EQ(tm[4], 0.25f);
    EXPECT_EQ(tm[5], 0.5f);
    // Worked for uv (0.5, 0.5), the rest of t being identity: u = 0.5*1 + 0.5*0 + 0.25 = 0.75, and
    // v = 0.5*0 + 0.5*1 + 0.5 = 1.0.
    float u = 0.5f * tm[0] + 0.5f * tm[2] + tm[4], v = 0.5f * tm[1] + 0.5f * tm[3] + tm[5];
    EXPECT_FLOAT_EQ(u, 0.75f);
    EXPECT_FLOAT_EQ(v, 1.0f);

    render->SetTransform(TS_TEXTURE0, qelmath::Mat4::Identity());
    // Turning the flag back to TTFF_DISABLE must again give identity.
    render->SetTextureStageState(0, TSS_TEXTURETRANSFORMFLAGS, TTFF_DISABLE);
    DrawQuadUP();
    EXPECT_TRUE(std::equal(identity, identity + 6, dev->LastDraw()->state.texMatrix));
}

TEST_F(DrawTest, RenderSetingThenStatesMapToThePipeline) {
    // MT_PARTICLE_OVERLAY is additive: SrcAlpha, One. SetZEnable(false) after the preset must turn
    // depth testing off.
    render->BindRenderSeting(render->GetRenderSetingID(L"MT_PARTICLE_OVERLAY"));
    render->SetZEnable(false);
    DrawQuadUP();
    SPipelineState st = dev->LastDraw()->state;
    EXPECT_TRUE(st.alphaBlend);
    EXPECT_EQ(st.srcBlend, EBlendFactor::SrcAlpha);
    EXPECT_EQ(st.destBlend, EBlendFactor::One);
    EXPECT_FALSE(st.depthTest);

    // The states the particle code sets by number override the preset.
    render->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    render->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    render->SetZEnable(true);
    // RS_AMBIENT maps to no checked pipeline field; the test only requires the value to be stored
    // and read back.
    render->SetRenderState(RS_AMBIENT, 0xFEFEFEFEu);
    DrawQuadUP();
    st = dev->LastDraw()->state;
    EXPECT_EQ(st.destBlend, EBlendFactor::InvSrcAlpha);
    EXPECT_TRUE(st.depthTest);
    EXPECT_EQ(render->GetRenderState(RS_AMBIENT), 0xFEFEFEFEu);

    // A preset that does not name the depth states leaves them alone.
    render->BindRenderSeting(render->GetRenderSetingID(L"MT_TEXTURE_ALPHA"));
    // MT_TEXTURE_ALPHA keeps the earlier SetZEnable(true), while MT_TEXTURE_ALPHA_LOGO sets depth
    // off.
    EXPECT_TRUE(render->GetZEnable());
    render->BindRenderSeting(render->GetRenderSetingID(L"MT_TEXTURE_ALPHA_LOGO"));
    EXPECT_FALSE(render->GetZEnable());
}

TEST_F(DrawTest, TwoDimensionalDrawingIsInViewportPixels) {
    // Between Begin2D and End2D the recorded matrix maps coordinates 1:1 to pixels: (0,0) lands
    // top-left and (1024,768) bottom-right of the 1024 x 768 drawable.
    render->Begin2D();
    DrawQuadUP();
    render->End2D();
    const SPipelineState& st = dev->LastDraw()->state;
    auto a = ToPixels(st, 0, 0, 0), b = ToPixels(st, 1024, 768, 0);
    EXPECT_NEAR(a.x, 0, 1e-3);
    EXPECT_NEAR(a.y, 0, 1e-3);
    EXPECT_NEAR(b.x, 1024, 1e-3);
    EXPECT_NEAR(b.y, 768, 1e-3);
    // The 2D world moves it.
    render->SetTransform2DWorld2D(qelmath::Mat4::Translation(10, 20, 0), 0);
    render->Begin2D();
    DrawQuadUP();
    render->End2D();
    auto c = ToPixels(dev->LastDraw()->state, 0, 0, 0);
    EXPECT_NEAR(c.x, 10, 1e-3);
    EXPECT_NEAR(c.y, 20, 1e-3);
}

TEST_F(DrawTest, InterfaceCameraMapsXZToScreenPixels) {
    // The interface camera: above the scene looking down -y, up +z, 1024 x 768 units.
    render->SetTransform(TS_VIEW, qelmath::Mat4::LookAtLH({0, 1000, 0}, {0, 0, 0}, {0, 0, 1}));
    render->SetTransform(TS_PROJECTION, qelmath::Mat4::OrthoLH(1024, 768, 0.1f, 1110));
    render->SetTransform(TS_WORLD, qelmath::Mat4::Identity());
    DrawQuadUP();
    const SPipelineState& st = dev->LastDraw()->state;
    const float points[][2] = {{0, 0}, {-512, 384}, {512, -384}, {100, 50}};
    for (const auto& p : points) {
        auto px = ToPixels(st, p[0], 200, p[1]);
        EXPECT_NEAR(px.x, p[0] + 512, 1e-2);
        EXPECT_NEAR(px.y, 384 - p[1], 1e-2);
    }
}

TEST_F(DrawTest, UnknownNumbersAreIgnoredNotFatal) {
    // 400 lies outside the state table and is dropped without error.
    render->SetRenderState(400, 1);
    render->SetRenderState(250, 7);   // inside the table, no meaning: kept, logged once
    EXPECT_EQ(render->GetRenderState(250), 7u);
    render->SetTransform(999, qelmath::Mat4::Translation(1, 2, 3));
    // An unknown transform slot ignores the set and reads back identity.
    EXPECT_TRUE(render->GetTransform(999).IsIdentity());
    render->BindFVF(0x004);
    // With FVF 0x004 bound, the UP draw is refused rather than crashing.
    EXPECT_LT(render->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad, 24), 0);
    render->BindRenderSeting(12345);
    // The unknown preset id is ignored, and the helper's ASSERT proves drawing still works
    // afterwards.
    DrawQuadUP();
}

// DrawCount counts every draw, but Draws() keeps records only while recording is on.
TEST_F(DrawTest, WithRecordingOffDrawsAreCountedButNotKept) {
    DrawQuadUP();
    const size_t kept = dev->Draws().size();
    const int counted = dev->DrawCount();
    dev->SetRecording(false);
    DrawQuadUP();
    DrawQuadUP();
    EXPECT_EQ(dev->Draws().size(), kept);
    EXPECT_EQ(dev->DrawCount(), counted + 2);
    dev->SetRecording(true);
    DrawQuadUP();
    EXPECT_EQ(dev->Draws().size(), kept + 1);
}
