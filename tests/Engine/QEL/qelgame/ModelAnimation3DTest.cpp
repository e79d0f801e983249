// SPDX-License-Identifier: GPL-3.0-or-later
// The vertex-animation library and the animated model playing it.
#include "ObjectsFixture.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/ModelAnimation3D.h"

namespace objtest {

class Animation : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // Three triangle objects whose vertex 1 has x of 10, 20 and 40, so the blend tests can
        // read the frame mix from one number; only r0 has a Position, and the quad exists to be an
        // incompatible frame.
        Write("Raccoon.QELM", R"(<QELM>
  <Object Name="r0" Position="5 200 5"><V P="0 0 0"/><V P="10 0 0"/><V P="0 0 10"/></Object>
  <Object Name="r1"><V P="0 0 0"/><V P="20 0 0"/><V P="0 0 30"/></Object>
  <Object Name="r2"><V P="0 0 0"/><V P="40 0 0"/><V P="0 0 10"/></Object>
  <Object Name="quad"><Quad Width="4" Height="4"/></Object>
</QELM>)");
        // "wave" steps r0, r1, r2 at 0.5 s a frame; "still" has one frame and no FrameTime.
        Write("RaccoonAnim.xml", R"(<VertexAnimations>
  <Animation Name="wave" Model="Raccoon.QELM" FrameTime="0.5"><Frame Object="r0"/><Frame Object="r1"/><Frame Object="r2"/></Animation>
  <Animation Name="still" Model="Raccoon.QELM"><Frame Object="r2"/></Animation>
</VertexAnimations>)");
        manager = std::make_unique<qelgame::CAnimModelManager>(core.get());
        // The core holds only this raw pointer, so TearDown clears it before the manager is
        // destroyed.
        core->SetAnimModelManager(manager.get());
    }
    void TearDown() override {
        core->SetAnimModelManager(nullptr);
        manager.reset();
        ObjectsTest::TearDown();
    }
    // x of vertex 1 in the model's buffer.
    static float X1(qelgame::CModelAnimation3D& m) {
        // Reads the raw buffer through SVertex, so it relies on the fixture's 24-byte vertex
        // layout.
        const auto* v = reinterpret_cast<const SVertex*>(m.GetVertexBuffer(0)->Data().data());
        return v[1].x;
    }
    std::unique_ptr<qelgame::CAnimModelManager> manager;
};

TEST_F(Animation, LibraryLoadsAndRefusesBrokenOnes) {
    EXPECT_NE(manager->LoadAnimations(L"RaccoonAnim.xml"), 0);
    EXPECT_EQ(manager->Count(), 2u);
    EXPECT_EQ(manager->LoadAnimations(L"Data\\Velmo\\Animations\\None.xml"), 0);
    Write("Mixed.xml", R"(<VertexAnimations><Animation Name="bad" Model="Raccoon.QELM">
  <Frame Object="r0"/><Frame Object="quad"/></Animation></VertexAnimations>)");
    // A quad has six vertices against r0's three, so the frames cannot blend and the whole file is
    // rejected, leaving the library as it was.
    EXPECT_EQ(manager->LoadAnimations(L"Mixed.xml"), 0);
    EXPECT_EQ(manager->Find(L"bad"), nullptr);
    EXPECT_EQ(manager->Count(), 2u);   // untouched by the failed file
}

TEST_F(Animation, LoopBlendsBetweenFramesIntoTheBuffer) {
    ASSERT_NE(manager->LoadAnimations(L"RaccoonAnim.xml"), 0);
    qelgame::CModelAnimation3D m(core.get());
    EXPECT_EQ(m.LoadAnimation(L"nothing", 3, 0), 0);
    ASSERT_EQ(m.LoadAnimation(L"wave", 3, 0), 1);
    // The animated model takes the Position of its first frame object, r0.
    EXPECT_EQ(m.GetPosition3D(), qelmath::Vec3(5, 200, 5));
    ASSERT_TRUE(m.PlayBlendLoop(L"wave", true, false, 0.0f, nullptr, nullptr));
    EXPECT_FLOAT_EQ(X1(m), 10.0f);
    // 0.25 s of a 0.5 s frame is half of r0 to r1: 10 + (20 - 10) * 0.5 = 15.
    m.Update(0.25f, nullptr);
    EXPECT_FLOAT_EQ(X1(m), 15.0f);   // halfway r0 -> r1
    // Total 0.75 s is frame 1 plus half, giving 20 + (40 - 20) * 0.5 = 30.
    m.Update(0.5f, nullptr);
    EXPECT_FLOAT_EQ(X1(m), 30.0f);   // halfway r1 -> r2
    // Total 1.25 s is frame 2 plus half, and looping blends back toward r0: 40 + (10 - 40) * 0.5 =
    // 25.
    m.Update(0.5f, nullptr);
    EXPECT_FLOAT_EQ(X1(m), 25.0f);   // halfway r2 -> r0: it loops
    EXPECT_TRUE(m.IsPlaying());
    size_t before = DrawCount();
    m.Render();
    ASSERT_EQ(DrawCount(), before + 1);
    // The draw carries the blended buffer unchanged.
    EXPECT_FLOAT_EQ(VertexOf(dev->Draws().back(), 1).x, 25.0f);
}

TEST_F(Animation, PlayedOnceItHoldsTheLastFrame) {
    ASSERT_NE(manager->LoadAnimations(L"RaccoonAnim.xml"), 0);
    qelgame::CModelAnimation3D m(core.get());
    ASSERT_EQ(m.LoadAnimation(L"wave", 3, 0), 1);
    ASSERT_TRUE(m.PlayBlend(L"wave", 1, 0, 0.0f, 0, 0));
    // 3 s in all is far past the 1 s that two 0.5 s steps take, so playback has ended.
    for (int i = 0; i < 10; ++i) m.Update(0.3f, nullptr);
    EXPECT_FALSE(m.IsPlaying());
    EXPECT_FLOAT_EQ(X1(m), 40.0f);
    EXPECT_TRUE(m.PlayBlend(L"still", 1, 0, 0.0f, 0, 0));
    EXPECT_FALSE(m.PlayBlend(L"unknown", 1, 0, 0.0f, 0, 0));
}

TEST_F(Animation, WithoutAManagerNothingLoads) {
    core->SetAnimModelManager(nullptr);
    qelgame::CModelAnimation3D m(core.get());
    EXPECT_EQ(m.LoadAnimation(L"wave", 3, 0), 0);
    EXPECT_FALSE(m.PlayBlendLoop(L"wave"));
    // Update reports 0 when nothing could be loaded.
    EXPECT_EQ(m.Update(0.1f, nullptr), 0);
}

} // namespace objtest
