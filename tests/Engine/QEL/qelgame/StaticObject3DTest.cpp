// SPDX-License-Identifier: GPL-3.0-or-later
// Static models: shared copies, draw passes, alpha clamped at draw time, the
// texture transform, texture replacement and the writable mesh.
#include <cmath>
#include "ObjectsFixture.h"
#include "qelcore/D3DStateTable.h"
#include "qelgame/StaticObject3D.h"

namespace objtest {

using qelgame::CStaticObject3D;
using qelmath::Vec3;

class StaticModel : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        Write("red.png", SolidPng(4, 4, 0xFF0000FFu));
        Write("blue.png", SolidPng(4, 4, 0x0000FFFFu));
        Write("Icons.QELM", R"(<QELM>
  <Object Name="icon" Position="100 200 50" Texture="red.png"><Quad Width="40" Height="20" UV="0 0 0.5 1"/></Object>
</QELM>)");
    }
    std::unique_ptr<CStaticObject3D> Load() {
        auto m = std::make_unique<CStaticObject3D>(core.get());
        EXPECT_EQ(m->LoadModel(L"Icons.QELM", L"icon", 11, 0), 1);
        return m;
    }
    const qelcore::CNullRenderDevice::SDrawRecord& Draw(CStaticObject3D& m, int pass = 0, float arg = 1.0f) {
        size_t before = DrawCount();
        int r = pass == 0 ? m.Render() : pass == 1 ? m.RenderAsOverlay(arg)
              : pass == 2 ? m.RenderShadow(0, 0, arg, 0xFF20C040u) : m.RenderTruncateTexture();
        EXPECT_GE(r, 0);
        EXPECT_EQ(DrawCount(), before + 1);
        return dev->Draws().back();
    }
    static uint32_t AlphaOf(const SVertex& v) { return v.color >> 24; }
};

TEST_F(StaticModel, CopiesShareTheMeshAndOutliveTheOriginal) {
    auto original = Load();
    auto copy = std::make_unique<CStaticObject3D>(core.get());
    *copy = *original;
    EXPECT_EQ(copy->GetMesh(), original->GetMesh());
    EXPECT_EQ(original->MeshUseCount(), 2);
    EXPECT_EQ(copy->GetTexture()->Handle(), original->GetTexture()->Handle());
    // Each copy has its own transform.
    copy->SetPosition3D(Vec3(0, 200, 0));
    EXPECT_EQ(original->GetPosition3D(), Vec3(100, 200, 50));
    uint32_t texture = original->GetTexture()->Handle();
    original.reset();
    EXPECT_EQ(copy->MeshUseCount(), 1);
    EXPECT_EQ(dev->Textures().count(texture), 1u);   // still alive for the copy
    EXPECT_EQ(Draw(*copy).state.texture, texture);
    copy.reset();
    EXPECT_EQ(dev->Textures().count(texture), 0u);   // freed once, with the last owner
}

TEST_F(StaticModel, AlphaIsStoredAsSetAndClampedWhenDrawn) {
    struct Case { float alpha; uint32_t drawn; };
    const Case cases[] = {{1.5f, 255}, {1.0f, 255}, {0.5f, 128}, {0.0f, 0}, {-1.0f, 0}, {3.0f, 255}, {NAN, 0}};
    auto m = Load();
    for (const auto& c : cases) {
        m->SetAlpha(c.alpha);
        if (!std::isnan(c.alpha)) {
            EXPECT_EQ(m->GetAlpha(), c.alpha);
        }
        const auto& r = Draw(*m);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(AlphaOf(VertexOf(r, i)), c.drawn) << c.alpha;
    }
}

TEST_F(StaticModel, ParentAlphaMultipliesAndStaysClamped) {
    CStaticObject3D parent(core.get());
    parent.SetAlpha(0.5f);
    auto m = Load();
    m->SetParent(&parent);
    m->SetAlpha(1.8f);
    EXPECT_EQ(AlphaOf(VertexOf(Draw(*m), 0)), 128u);
}

TEST_F(StaticModel, InterfaceModelLandsOnItsScreenPixels) {
    auto m = Load();
    const auto& r = Draw(*m);
    qelmath::Mat4 mvp;
    std::memcpy(mvp.m, r.state.mvp, sizeof mvp.m);
    // Vertex 0 is the top-left corner: (100 - 20, 50 + 10) -> pixels (592, 324).
    SVertex v = VertexOf(r, 0);
    Vec3 clip = mvp.TransformPoint(Vec3(v.x, v.y, v.z));
    EXPECT_NEAR((clip.x + 1) * 512.0f, 592.0f, 0.01f);
    EXPECT_NEAR((1 - clip.y) * 384.0f, 324.0f, 0.01f);
    EXPECT_GT(clip.z, 0.0f);
    EXPECT_LT(clip.z, 1.0f);
}

TEST_F(StaticModel, OverlayIsAdditiveWithAlphaTimesStrength) {
    auto m = Load();
    const auto& r = Draw(*m, 1, 0.4f);
    EXPECT_TRUE(r.state.alphaBlend);
    EXPECT_EQ(r.state.destBlend, qelcore::EBlendFactor::One);
    EXPECT_EQ(AlphaOf(VertexOf(r, 0)), 102u);
    const auto& normal = Draw(*m);
    EXPECT_EQ(normal.state.destBlend, qelcore::EBlendFactor::InvSrcAlpha);   // states put back
}

TEST_F(StaticModel, ShadowDrawsFlatInOneColour) {
    auto m = Load();
    m->SetAlpha(0.1f);   // the shadow's own alpha rules
    const auto& r = Draw(*m, 2, 0.5f);
    EXPECT_EQ(r.state.texOp, qelcore::ETexOp::SelectDiffuse);
    SVertex v = VertexOf(r, 3);
    EXPECT_EQ(v.color & 0x00FFFFFFu, 0x0020C040u);
    EXPECT_EQ(AlphaOf(v), 128u);
    EXPECT_EQ(Draw(*m).state.texOp, qelcore::ETexOp::Modulate);
}

TEST_F(StaticModel, TruncatedDrawCropsTheTextureAndTestsDepth) {
    auto m = Load();
    m->SetScaleX(0.5f);
    core->GetRender()->SetZEnable(false);
    const auto& r = Draw(*m, 3);
    EXPECT_TRUE(r.state.depthTest);
    float maxU = 0;
    for (int i = 0; i < 6; ++i) maxU = std::max(maxU, VertexOf(r, i).u);
    EXPECT_FLOAT_EQ(maxU, 0.25f);   // half of the 0..0.5 range
    const auto& plain = Draw(*m);
    maxU = 0;
    for (int i = 0; i < 6; ++i) maxU = std::max(maxU, VertexOf(plain, i).u);
    EXPECT_FLOAT_EQ(maxU, 0.5f);    // stretched, not cropped
    EXPECT_FALSE(plain.state.depthTest);   // the caller's depth state is put back
}

// A wipe's mask is a fully transparent plane drawn this way: it must still write its depth,
// whatever alpha test a preset left on, so that the mark behind it stays hidden.
TEST_F(StaticModel, TruncatedDrawWritesDepthEvenUnderAnAlphaTest) {
    auto m = Load();
    qelcore::CRenderSystem* render = core->GetRender();
    render->SetRenderState(qelcore::RS_ALPHATESTENABLE, 1);
    render->SetRenderState(qelcore::RS_ALPHAFUNC, 5);   // greater
    render->SetRenderState(qelcore::RS_ALPHAREF, 8);
    const auto& r = Draw(*m, 3);
    EXPECT_TRUE(r.state.depthWrite);
    EXPECT_FALSE(r.state.alphaTest);
    EXPECT_TRUE(Draw(*m).state.alphaTest);   // the caller's alpha test is put back
}

TEST_F(StaticModel, TextureOffsetShiftsTheCoordinates) {
    auto m = Load();
    m->SetTextureOffset(0.25f, -0.5f);
    SVertex v = VertexOf(Draw(*m), 0);   // top-left: (0, 0) before the shift
    EXPECT_FLOAT_EQ(v.u, 0.25f);
    EXPECT_FLOAT_EQ(v.v, -0.5f);
}

TEST_F(StaticModel, ReplacedTextureIsDrawnAndCanBeTakenBack) {
    auto m = Load();
    qelcore::CTexture blue;
    ASSERT_GE(core->GetRender()->LoadTexture(L"blue.png", blue), 0);
    uint32_t own = m->GetTexture()->Handle();
    m->SetTexture(&blue);
    EXPECT_EQ(Draw(*m).state.texture, blue.Handle());
    blue.Release();   // the model keeps its share
    EXPECT_NE(Draw(*m).state.texture, 0u);
    m->SetTexture(nullptr);
    EXPECT_EQ(Draw(*m).state.texture, own);
}

TEST_F(StaticModel, MeshVerticesCanBeRewrittenThroughTheBuffer) {
    auto m = Load();
    qelcore::CVertexBuffer* vb = m->GetVertexBuffer(0);
    ASSERT_NE(vb, nullptr);
    EXPECT_EQ(vb->GetStride(), 24);
    ASSERT_EQ(vb->GetSize(), 6u * 24u);
    auto* p = static_cast<float*>(vb->Lock());
    ASSERT_NE(p, nullptr);
    p[0] += 7.0f;   // x of vertex 0
    vb->Unlock();
    EXPECT_FLOAT_EQ(VertexOf(Draw(*m), 0).x, -20.0f + 7.0f);
}

TEST_F(StaticModel, InvisibleOrUnloadedModelsDrawNothing) {
    auto m = Load();
    m->SetVisible(0);
    size_t before = DrawCount();
    EXPECT_EQ(m->Render(), 0);
    m->SetVisible(1);
    m->UnLoad(3);
    EXPECT_EQ(m->Render(), 0);
    EXPECT_EQ(DrawCount(), before);
    EXPECT_EQ(m->Load(3), 1);
    Draw(*m);
}

TEST_F(StaticModel, ModelsMayOutliveTheGameCore) {
    auto m = Load();
    auto copy = std::make_unique<CStaticObject3D>(*m);
    ASSERT_NE(m->GetVertexBuffer(0), nullptr);
    cursor.reset();
    core.reset();
    m.reset();      // buffer and texture are released without the render system
    copy.reset();
    // A call into the freed render system would crash here (the sanitiser build reports it).
}

TEST_F(StaticModel, BoundingBoxFollowsPositionAndScale) {
    auto m = Load();
    m->SetScale(2, 1, 3);
    Vec3 lo, hi;
    m->GetAABBox(lo, hi, 1);
    EXPECT_EQ(lo, Vec3(60, 200, 20));
    EXPECT_EQ(hi, Vec3(140, 200, 80));
    EXPECT_FLOAT_EQ(m->GetBoundingWidth(), 80.0f);
}

} // namespace objtest

namespace objtest {

// A model loaded during a load only notes its picture; Load(2), as a screen
// shown calls it, puts it on the device before any draw; UnLoad(2) lets it go
// and a later Load(2) brings it back.
TEST_F(StaticModel, ALoadedModelsPictureWaitsForItsLoadAndComesBackAfterUnLoad) {
    std::unique_ptr<CStaticObject3D> m;
    {
        qelfile::CFileSystem::CLoadScope load(core->GetFileSystem());
        m = Load();
    }
    const int created = dev->TextureCreateCount();
    ASSERT_NE(m->GetTexture(), nullptr);
    EXPECT_FALSE(m->GetTexture()->IsOnDevice());
    EXPECT_EQ(m->GetTexture()->GetWidth(), 4);
    EXPECT_EQ(m->Load(2), 1);
    EXPECT_TRUE(m->GetTexture()->IsOnDevice());
    EXPECT_EQ(dev->TextureCreateCount(), created + 1);
    auto* render = core->GetRender();
    render->Begin();
    EXPECT_EQ(Draw(*m).state.texture, m->GetTexture()->Handle());
    render->End();
    EXPECT_EQ(render->GetTexturesDecodedInFrame(), 0);

    const uint32_t shown = m->GetTexture()->Handle();
    m->UnLoad(2);
    EXPECT_EQ(dev->Textures().count(shown), 0u) << "its only holder let it go";
    EXPECT_EQ(m->Load(2), 1);
    ASSERT_NE(m->GetTexture(), nullptr);
    EXPECT_TRUE(m->GetTexture()->IsOnDevice());
    EXPECT_EQ(dev->TextureCreateCount(), created + 2);
}

// Nobody made it ready: the draw decodes it and the frame is counted.
TEST_F(StaticModel, APictureNobodyMadeReadyIsDecodedByItsFirstDraw) {
    std::unique_ptr<CStaticObject3D> m;
    {
        qelfile::CFileSystem::CLoadScope load(core->GetFileSystem());
        m = Load();
    }
    auto* render = core->GetRender();
    render->Begin();
    const uint32_t drawn = Draw(*m).state.texture;
    render->End();
    EXPECT_NE(drawn, 0u);
    EXPECT_EQ(drawn, m->GetTexture()->Handle());
    EXPECT_EQ(render->GetTexturesDecodedInFrame(), 1);
}

} // namespace objtest
