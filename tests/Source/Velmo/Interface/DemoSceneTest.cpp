// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped demo data load into every toolkit object and play (null renderer).
#include "DemoScene.h"
#include "HeadlessCoreFixture.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"

namespace tk2 {

TEST_F(Toolkit2Test, DemoSceneDataLoadAndPlay) {
    CDemoScene scene(core.get());
    ASSERT_EQ(scene.Load(), "");
    EXPECT_EQ(scene.sofa->GetColorParts(), 2);
    EXPECT_NE(scene.sofa->GetPart(CColorObj::kShadow), nullptr);
    EXPECT_FLOAT_EQ(scene.card->GetSpeed(), 1.0f);
    EXPECT_EQ(scene.card->GetData().FrameCount(), 31);
    EXPECT_EQ(scene.card->GetData().textureAnimated, 1);
    const qelmath::Vec3 cardStart = scene.card->GetPosition3D();
    for (int i = 0; i < 30; ++i) scene.Update(0.02f);
    EXPECT_GT(scene.card->GetPosition3D().x, cardStart.x);   // the card travels right
    EXPECT_LT(scene.card->GetModel()->GetAlpha(), 1.0f);     // and fades
    EXPECT_GT(scene.rain->GetCount(), 1000);
    EXPECT_EQ(scene.flag->GetAnimatedModel()->GetPosition3D(), qelmath::Vec3(300, 200, -150));
    size_t before = DrawCount();
    scene.Render();
    EXPECT_GE(DrawCount(), before + 8);   // 4 sofa parts, two cards, the flag, the rain

    // The corner node's vertex keys pull the flag's top-left corner up by 40.
    CMaxAnim corner(core.get());
    ASSERT_EQ(corner.Load(L"Vm_toolkit2_demo.QELM", L"demo_flag", L"Data\\Velmo\\Animations\\Toolkit2\\Vm_toolkit2_demo.xaf",
                          L"demo_flag_corner", 0), 1);
    ASSERT_EQ(corner.GetData().verticesPresent, 1);
    EXPECT_EQ(corner.GetData().frames.back().vertices[0], qelmath::Vec3(-100, 0, 90));
    EXPECT_EQ(corner.GetData().frames.back().vertices[1], qelmath::Vec3(-75, 0, 50));   // its neighbour stays
}

} // namespace tk2
