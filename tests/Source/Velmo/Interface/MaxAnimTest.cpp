// SPDX-License-Identifier: GPL-3.0-or-later
// Baked animation from XAF or .anim keys, played on a model.
#include <cmath>

#include "AnimFile.h"
#include "MaxAnim.h"
#include "HeadlessCoreFixture.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/StaticObject3D.h"

namespace tk2 {

namespace {
// Two objects: "quad" is a 10 by 10 quad placed at y 200, and "mesh" lists six vertices, 0 (0 0
// 0), 1 (10 0 0), 2 (0 0 10), 3 (10 0 0), 4 (10 0 10) and 5 (0 0 10), which the vertex tests move
// or leave alone.
const char* kModel = R"(<QELM>
  <Object Name="quad" Position="0 200 0"><Quad Width="10" Height="10"/></Object>
  <Object Name="mesh"><V P="0 0 0"/><V P="10 0 0"/><V P="0 0 10"/><V P="10 0 0"/><V P="10 0 10"/><V P="0 0 10"/></Object>
</QELM>)";

// Four samples at 10 frames per second; sample i sits at x = 10 i, z = 5 i, y = 200
// (the file writes x, z, y in numbers 9, 10, 11).
std::string Xaf(const std::string& extraControllers, const std::string& quadSamples = "")
{
    // When no samples are given, the four default samples are built. Passing eleven-number or
    // missing samples here lets a test feed unreadable data to the quad node while every other
    // node stays valid.
    std::string samples = quadSamples;
    if (samples.empty())
        for (int i = 0; i < 4; ++i)
            samples += "<S v=\"0 0 0 1 0 0 0 1 0 " + std::to_string(10 * i) + " " + std::to_string(5 * i) + " 200\"/>";
    // The extra controllers follow the quad's samples inside its node. "child" names "holder" as
    // its parent, "holder" has a controller but no samples, and "single" has one sample and no
    // parentNode.
    return R"(<MaxAnimation><SceneInfo frameRate="10" ticksPerFrame="100"/>
  <Node name="quad" parentNode="Scene Root"><Samples count="4">)" + samples + "</Samples>" + extraControllers +
           R"(</Node>
  <Node name="child" parentNode="holder"><Samples count="2"><S v="0 0 0 1 0 0 0 1 0 0 0 0"/><S v="0 0 0 1 0 0 0 1 0 0 0 0"/></Samples>
    <Controller name="Visibility"><Keys count="1"><Key t="0" v="0.5"/></Keys></Controller></Node>
  <Node name="holder" parentNode="Scene Root">
    <Controller name="V Offset"><Keys count="2"><Key t="0" v="0"/><Key t="100" v="0.75"/></Keys></Controller></Node>
  <Node name="single"><Samples count="1"><S v="0 0 0 1 0 0 0 1 0 3 4 5"/></Samples></Node>
</MaxAnimation>)";
}
} // namespace

// Each test starts with Anim.QELM written. LoadQuad may be called again on the same CMaxAnim to
// load new data over the old.
class MaxAnim : public Toolkit2Test {
protected:
    void SetUp() override {
        Toolkit2Test::SetUp();
        Write("Anim.QELM", kModel);
    }
    // Writes the XAF to Anim.xaf on each call and returns Load's result, 1 on success and 0 on
    // failure in these tests. The node names the animation; the object names the model part.
    int LoadQuad(CMaxAnim& a, const std::string& xaf, const char* node = "quad", const char* object = "quad") {
        Write("Anim.xaf", xaf);
        return a.Load(L"Anim.QELM", qelcore::ToWide(object), L"Anim.xaf", qelcore::ToWide(node), 0);
    }
    // Reads vertex i's x straight from the model's first vertex buffer, so it shows what playback
    // wrote rather than the key data.
    static float VertexX(CMaxAnim& a, size_t i) {
        return VertexOf(a.GetModel()->GetVertexBuffer(0)->Data(), i).x;
    }
};

// With ticksPerFrame 100, the scale key at t 300 falls on frame 3, the last of four.
TEST_F(MaxAnim, SamplesGivePlacementWithTheFilesAxesSwapped) {
    CMaxAnim a(core.get());
    ASSERT_EQ(LoadQuad(a, Xaf(R"(<Controller name="Scale"><Keys count="2"><K t="0" v="1 2 3"/><K t="300" v="4 5 6"/></Keys></Controller>)")), 1);
    const SMaxAnimData& d = a.GetData();
    ASSERT_EQ(d.FrameCount(), 4);
    // Length is (4 - 1) frames / 10 fps = 0.3 s.
    EXPECT_FLOAT_EQ(a.GetLength(), 0.3f);
    // Sample 2 writes x 20, z 10, y 200, which comes out as (20, 200, 10).
    EXPECT_EQ(d.frames[2].Position(), qelmath::Vec3(20, 200, 10));
    EXPECT_EQ(d.frames[2].Direction(), qelmath::Vec3(1, 0, 0));
    EXPECT_EQ(d.frames[2].Up(), qelmath::Vec3(0, 0, 1));
    EXPECT_EQ(d.frames[0].Scale(), qelmath::Vec3(1, 3, 2));   // keys are x z y
    EXPECT_EQ(d.frames[3].Scale(), qelmath::Vec3(4, 6, 5));
    // Frame 1 is a third of the way from (1, 3, 2) to (4, 6, 5), giving (2, 4, 3).
    EXPECT_EQ(d.frames[1].Scale(), qelmath::Vec3(2, 4, 3));   // linear between the keys
    EXPECT_FLOAT_EQ(d.frames[1].rec.alpha, 1.0f);
    EXPECT_EQ(a.GetTarget(), a.GetModel());
    EXPECT_FALSE(a.LoadedBinary());
    EXPECT_FLOAT_EQ(a.GetSpeed(), 1.0f);   // Load gives speed 1 so the figure moves
}

// Visibility keys feed alpha, and U Offset keys feed u.
TEST_F(MaxAnim, ValueKeysInterpolateAndOutOfRangeKeysAreClamped) {
    CMaxAnim a(core.get());
    ASSERT_EQ(LoadQuad(a, Xaf(R"(
      <Controller name="Visibility" outOfRangeBefore="constant" outOfRangeAfter="constant">
        <Keys count="2"><Key t="100" v="1"/><Key t="900" v="0"/></Keys></Controller>
      <Controller name="U Offset"><Keys count="1"><Key t="-500" v="0.25"/></Keys></Controller>)")), 1);
    const SMaxAnimData& d = a.GetData();
    // Each clamped controller logs once: the alpha key at t 900 (frame 9 of 4) and the U key at t
    // -500.
    EXPECT_EQ(Logged(L"AnimKeyAlpha out of range"), 1);
    EXPECT_EQ(Logged(L"AnimKeyU out of range"), 1);
    // Frame 0 lies before the first key at frame 1 and holds its value 1. Frames 1 to 3 run
    // linearly from 1 to 0, so frame 2 gets 0.5.
    const float alpha[4] = {1, 1, 0.5f, 0};   // the key at frame 9 was clamped to frame 3
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(d.frames[size_t(i)].rec.alpha, alpha[i]) << i;
    // A lone U key fills every frame with its value.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(d.frames[size_t(i)].rec.u, 0.25f);
    EXPECT_EQ(d.textureAnimated, 1);
    EXPECT_EQ(d.alphaKeys.size(), 2u);
}

// "child" has its own Visibility key, and its parent "holder" adds V Offset keys, 0 at t 0 and
// 0.75 at t 100 (frame 1). The child's frames carry both, although holder has no samples.
TEST_F(MaxAnim, ParentNodeControllersApplyAfterTheNodesOwn) {
    CMaxAnim a(core.get());
    ASSERT_EQ(LoadQuad(a, Xaf(""), "child"), 1);
    const SMaxAnimData& d = a.GetData();
    ASSERT_EQ(d.FrameCount(), 2);
    EXPECT_FLOAT_EQ(d.frames[1].rec.alpha, 0.5f);
    EXPECT_FLOAT_EQ(d.frames[1].rec.v, 0.75f);
    EXPECT_EQ(d.textureAnimated, 1);
}

// Every failing load leaves the same object empty. Each case below breaks a single thing in an
// otherwise valid file.
TEST_F(MaxAnim, UnreadableKeyDataLoadsNothing) {
    CMaxAnim a(core.get());
    EXPECT_EQ(LoadQuad(a, Xaf("", "<S v=\"0 0 0 1 0 0 0 1 0 1 2\"/><S/><S/><S/>")), 0);   // eleven numbers
    EXPECT_EQ(a.GetData().FrameCount(), 0);
    EXPECT_EQ(LoadQuad(a, Xaf("", "<S v=\"0 0 0 1 0 0 0 1 0 1 2 3\"/>")), 0);   // one of four samples
    EXPECT_EQ(LoadQuad(a, Xaf(""), "nobody"), 0);
    // Both a negative count and one far above the four samples present make the load fail.
    for (const char* count : {"-1", "99999999"}) {
        std::string xaf = Xaf("");
        xaf.replace(xaf.find("count=\"4\""), 9, std::string("count=\"") + count + "\"");
        EXPECT_EQ(LoadQuad(a, xaf), 0) << count;   // an announced count is not trusted
    }
    // The root element is not MaxAnimation, and the next case names an XAF that does not exist.
    EXPECT_EQ(LoadQuad(a, "<Other/>"), 0);
    EXPECT_EQ(a.Load(L"Anim.QELM", L"quad", L"missing.xaf", L"quad", 0), 0);
}

// With both rates 0, the load falls back to 30 fps and 160 ticks per frame. Length becomes 3 / 30
// = 0.1 s, and the key at t 480 lands on frame 480 / 160 = 3.
TEST_F(MaxAnim, ZeroRatesDoNotDivideByZero) {
    std::string xaf = Xaf(R"(<Controller name="Visibility"><Keys count="2"><Key t="0" v="1"/><Key t="480" v="0"/></Keys></Controller>)");
    const std::string rates = "frameRate=\"10\" ticksPerFrame=\"100\"";
    xaf.replace(xaf.find(rates), rates.size(), "frameRate=\"0\" ticksPerFrame=\"0\"");
    CMaxAnim a(core.get());
    ASSERT_EQ(LoadQuad(a, xaf), 1);
    EXPECT_EQ(a.GetData().frameRate, 30);
    EXPECT_EQ(a.GetData().ticksPerFrame, 160);
    EXPECT_FLOAT_EQ(a.GetLength(), 0.1f);
    EXPECT_FLOAT_EQ(a.GetData().frames[3].rec.alpha, 0.0f);   // 480 ticks = frame 3
    a.PlayLoop();
    // Stepping with the fallback rates must still place the model at a finite position.
    a.Update(0.05f, nullptr);
    EXPECT_TRUE(std::isfinite(a.GetModel()->GetPosition3D().x));
}

// A fresh load starts in kFinished until a Play call is made.
TEST_F(MaxAnim, PlaysOnceHoldsAndLoops) {
    CMaxAnim a(core.get());
    ASSERT_EQ(LoadQuad(a, Xaf("")), 1);
    qelgame::CStaticObject3D* m = a.GetModel();
    EXPECT_EQ(a.GetMode(), CMaxAnim::kFinished);
    // PlayLoop places the model at frame 0 at once, without waiting for an Update.
    a.PlayLoop();
    EXPECT_EQ(m->GetPosition3D(), qelmath::Vec3(0, 200, 0));
    // 0.15 s at 10 fps is frame 1.5, so x lies between 10 and 20.
    a.Update(0.15f, nullptr);   // halfway between frames 1 and 2
    EXPECT_NEAR(m->GetPosition3D().x, 15.0f, 1e-3f);
    a.Update(0.2f, nullptr);    // 0.35 wraps to 0.05
    EXPECT_NEAR(m->GetPosition3D().x, 5.0f, 1e-3f);
    EXPECT_EQ(a.GetMode(), CMaxAnim::kLoop);

    a.PlayOnce();
    // 0.31 s passes the 0.3 s length. A once-played animation ends in kFinished and Render then
    // draws nothing.
    a.Update(0.31f, nullptr);
    EXPECT_EQ(a.GetMode(), CMaxAnim::kFinished);
    size_t before = DrawCount();
    a.Render();
    EXPECT_EQ(DrawCount(), before);   // finished: not drawn

    a.PlayOnceAndHold();
    // Hold stops at the last frame, sample 3 = (30, 200, 15), and a further Update leaves it
    // there. Render still draws it.
    a.Update(1.0f, nullptr);
    EXPECT_EQ(a.GetMode(), CMaxAnim::kStopped);
    EXPECT_EQ(m->GetPosition3D(), qelmath::Vec3(30, 200, 15));
    a.Update(1.0f, nullptr);
    EXPECT_EQ(m->GetPosition3D(), qelmath::Vec3(30, 200, 15));
    a.Render();
    EXPECT_EQ(DrawCount(), before + 1);   // the last frame stays on screen
}

TEST_F(MaxAnim, TheLastFrameBlendsWithItself) {
    CMaxAnim single(core.get());
    // A single sample has no next frame, so it is shown as is: x 3, z 4, y 5 gives (3, 5, 4).
    ASSERT_EQ(LoadQuad(single, Xaf(""), "single"), 1);
    single.PlayLoop();
    EXPECT_EQ(single.GetModel()->GetPosition3D(), qelmath::Vec3(3, 5, 4));

    // A key file whose length runs past its frames: the index stops at the last frame.
    SMaxAnimData d;
    // The key file claims 10 s but holds three frames at 10 fps. At 5 s the index would be 50; it
    // stops at frame 2 with x 300.
    d.frameRate = 10;
    d.length = 10.0f;
    for (int i = 0; i < 3; ++i) {
        SMaxAnimFrame f = MakeRestFrame();
        f.rec.position[0] = 100.0f * float(i + 1);
        d.frames.push_back(f);
    }
    Write("Anim.quad.anim", CAnimFile::Serialize(d));
    CMaxAnim a(core.get());
    ASSERT_EQ(LoadQuad(a, Xaf("")), 1);
    EXPECT_TRUE(a.LoadedBinary());
    a.PlayLoop();
    a.Update(5.0f, nullptr);
    EXPECT_FLOAT_EQ(a.GetModel()->GetPosition3D().x, 300.0f);
}

// A written Anim.quad.anim is taken instead of the XAF's four samples when it reads completely.
TEST_F(MaxAnim, TheBinaryKeyFileIsPreferredUnlessItIsShort) {
    SMaxAnimData d;
    d.frameRate = 10;
    d.length = 0.1f;
    for (int i = 0; i < 2; ++i) {
        SMaxAnimFrame f = MakeRestFrame();
        f.rec.position[0] = -50.0f;
        d.frames.push_back(f);
    }
    const std::string bytes = CAnimFile::Serialize(d);
    Write("Anim.quad.anim", bytes);
    CMaxAnim a(core.get());
    ASSERT_EQ(LoadQuad(a, Xaf("")), 1);
    EXPECT_TRUE(a.LoadedBinary());
    EXPECT_EQ(a.GetData().FrameCount(), 2);
    EXPECT_FLOAT_EQ(a.GetData().frames[1].rec.position[0], -50.0f);

    // The file is cut 10 bytes short. The reload refuses it, logs the name and falls back to the
    // XAF's four frames.
    Write("Anim.quad.anim", bytes.substr(0, bytes.size() - 10));
    ASSERT_EQ(LoadQuad(a, Xaf("")), 1);
    EXPECT_FALSE(a.LoadedBinary());   // refused: the XML serves
    EXPECT_EQ(a.GetData().FrameCount(), 4);
    EXPECT_EQ(Logged(L"Key file refused: Anim.quad.anim"), 1);
}

// In a load the key file is looked for in the load's listings: a shipped one
// loads as outside a load, a missing one leaves the XML to serve.
TEST_F(MaxAnim, InALoadAShippedKeyFileLoadsAndAMissingOneLeavesTheXml) {
    SMaxAnimData d;
    d.frameRate = 10;
    d.length = 0.1f;
    for (int i = 0; i < 2; ++i) d.frames.push_back(MakeRestFrame());
    Write("Anim.quad.anim", CAnimFile::Serialize(d));
    Write("Anim.xaf", Xaf(""));
    // The load scope is opened before either Load, so both run inside it.
    qelfile::CFileSystem::CLoadScope load(core->GetFileSystem());
    CMaxAnim shipped(core.get());
    ASSERT_EQ(shipped.Load(L"Anim.QELM", L"quad", L"Anim.xaf", L"quad", 0), 1);
    EXPECT_TRUE(shipped.LoadedBinary());
    EXPECT_EQ(shipped.GetData().FrameCount(), 2);
    CMaxAnim missing(core.get());
    // With node "single", the written Anim.quad.anim does not apply, so the XAF's single sample is
    // used.
    ASSERT_EQ(missing.Load(L"Anim.QELM", L"quad", L"Anim.xaf", L"single", 0), 1);
    EXPECT_FALSE(missing.LoadedBinary());
    EXPECT_EQ(missing.GetData().FrameCount(), 1);
}

TEST_F(MaxAnim, VertexFramesWriteAtMostTheMeshsVertices) {
    // Key data with more vertices (100) and fewer (3) than the mesh's six are both played.
    for (int vertices : {100, 3}) {
        SMaxAnimData d;
        d.frameRate = 10;
        d.length = 0.1f;
        d.verticesPresent = 1;
        for (int i = 0; i < 2; ++i) {
            SMaxAnimFrame f = MakeRestFrame();
            for (int k = 0; k < vertices; ++k) f.vertices.push_back({1000.0f + float(k), 0, 0});
            d.frames.push_back(f);
        }
        Write("Anim.mesh.anim", CAnimFile::Serialize(d));
        CMaxAnim a(core.get());
        ASSERT_EQ(LoadQuad(a, Xaf(""), "mesh", "mesh"), 1);
        a.PlayLoop();
        const auto& data = a.GetModel()->GetVertexBuffer(0)->Data();
        // Playback writes into the existing buffer and does not resize it to match the key data.
        ASSERT_EQ(data.size(), 6u * 24u);   // the buffer never grows
        EXPECT_FLOAT_EQ(VertexX(a, 2), 1002.0f);
        // With 100 key vertices, vertex 4 gets 1004. With 3, only vertices 0 to 2 are written, and
        // vertex 4 keeps the mesh's x of 10.
        EXPECT_FLOAT_EQ(VertexX(a, 4), vertices > 4 ? 1004.0f : 10.0f);   // beyond the key data: untouched
    }
}

// The Vertex 1 controller's keys are positions, not offsets. A mesh vertex within 0.5 of the key
// at t 0, (10.5, 0, 0), follows the keys from 10.5 at frame 0 to 30.5 at frame 2.
TEST_F(MaxAnim, VertexKeysMoveOnlyVerticesNearTheFirstKey) {
    CMaxAnim a(core.get());
    Write("Anim.xaf", Xaf(""));
    const std::string xaf = R"(<MaxAnimation><SceneInfo frameRate="10" ticksPerFrame="100"/>
      <Node name="mesh"><Samples count="3"><S v="0 0 0 1 0 0 0 1 0 0 0 0"/><S v="0 0 0 1 0 0 0 1 0 0 0 0"/>
        <S v="0 0 0 1 0 0 0 1 0 0 0 0"/></Samples>
        <Controller name="Vertex 1"><Keys count="2"><K t="0" v="10.5 0 0"/><K t="200" v="30.5 0 0"/></Keys></Controller>
      </Node></MaxAnimation>)";
    Write("Mesh.xaf", xaf);
    ASSERT_EQ(a.Load(L"Anim.QELM", L"mesh", L"Mesh.xaf", L"mesh", 0), 1);
    const SMaxAnimData& d = a.GetData();
    ASSERT_EQ(d.verticesPresent, 1);
    ASSERT_EQ(d.frames[1].vertices.size(), 6u);
    // Vertices 1 and 3 sit at (10, 0, 0), 0.5 from the key; the others are 1.0 or more away.
    EXPECT_EQ(d.frames[1].vertices[1], qelmath::Vec3(20.5f, 0, 0));
    EXPECT_EQ(d.frames[2].vertices[3], qelmath::Vec3(30.5f, 0, 0));
    EXPECT_EQ(d.frames[2].vertices[4], qelmath::Vec3(10, 0, 10));
    EXPECT_EQ(d.frames[2].vertices[0], qelmath::Vec3(0, 0, 0));
    a.PlayLoop();
    a.Update(0.15f, nullptr);
    // 0.15 s sits between frame 1 (20.5) and frame 2 (30.5), giving 25.5. Vertex 4 was never
    // matched and stays at 10.
    EXPECT_NEAR(VertexX(a, 1), 25.5f, 1e-3f);
    EXPECT_FLOAT_EQ(VertexX(a, 4), 10.0f);
}

// LoadFromXml reads the model and animation names from attributes. Unlike Load, it leaves the
// speed at 0.
TEST_F(MaxAnim, ElementLoadKeepsItsSpeedAndTextureOffsetsShiftTheDraw) {
    Write("Anim.xaf", Xaf(R"(<Controller name="U Offset"><Keys count="2"><Key t="0" v="0"/><Key t="300" v="0.3"/></Keys></Controller>)"));
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<A NameModel="quad" FileModel="Anim.QELM"><Anim FileAnim="Anim.xaf" NameAnim="quad"/></A>)"));
    CMaxAnim a(core.get());
    ASSERT_EQ(a.LoadFromXml(doc.Root()), 1);
    EXPECT_FLOAT_EQ(a.GetSpeed(), 0.0f);
    a.PlayLoop();
    a.Update(0.2f, nullptr);
    EXPECT_FLOAT_EQ(a.GetTime(), 0.0f);   // no Speed: time stands still
    a.SetSpeed(1.0f);
    a.Update(0.2f, nullptr);
    // U runs from 0 to 0.3 over 0.3 s, so it is 0.2 at 0.2 s.
    EXPECT_NEAR(a.GetCurrentU(), 0.2f, 1e-5f);
    a.Render();
    ASSERT_GT(DrawCount(), 0u);
    // The U offset travels with the draw in its texture matrix. The render's TS_TEXTURE0 transform
    // is left at identity after Render.
    EXPECT_NEAR(dev->Draws().back().state.texMatrix[4], 0.2f, 1e-5f);
    EXPECT_TRUE(core->GetRender()->GetTransform(qelcore::TS_TEXTURE0).IsIdentity());
    a.SetAlpha(0.5f);
    // The alpha set on the animation reaches the model on the next Update, even one of zero time.
    a.Update(0.0f, nullptr);
    EXPECT_FLOAT_EQ(a.GetModel()->GetAlpha(), 0.5f);
    // Placing the animation object places its model under it.
    const qelmath::Vec3 before = a.GetModel()->GetWorldPosition3D();
    a.SetPosition3D(qelmath::Vec3(100, 0, -20));
    const qelmath::Vec3 after = a.GetModel()->GetWorldPosition3D();
    EXPECT_FLOAT_EQ(after.x - before.x, 100.0f);
    EXPECT_FLOAT_EQ(after.z - before.z, -20.0f);
}

} // namespace tk2
