// SPDX-License-Identifier: GPL-3.0-or-later
// An arrow played from the vertex-animation library: loaded by name from its
// library file, turned and placed like a static one, playing while shown.
#include <cmath>

#include "HintMenuFixture.h"
#include "qelcore/Path.h"
#include "qelfile/FileSystem.h"
#include "qelgame/ModelAnimation3D.h"

namespace menutest {

class HintArrowAnimation : public HintMenuTest {
protected:
    void LoadAnimatedArrow() {
        const std::filesystem::path src(RW_SOURCE_DIR);
        // The source tree's Data/Models folder is added as a models path so that the layout's
        // model and animation library can be found. The layout gives the arrow width 80, the
        // demo_wave animation by name, and a move of delta 10 at speed 1.
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data" / "Models"), qelfile::PATH_MODELS);
        ASSERT_TRUE(Hint().Load(WriteLayout(
            "animated.xml",
            "<HintMenu><MessageBox LoadName=\"hint_back\"><BaseProperty Default_FileName_Model=\"HintMenu.QELM\"/>"
            "</MessageBox><Text Name=\"t_hint_clickonhome\" Value=\"x\"/>"
            "<Arrow Width=\"80\"><Animation3D FileAnim=\"Data\\Velmo\\Animations\\Toolkit2\\VertAnims.xml\""
            " NameAnim=\"demo_wave\"/><Move Delta=\"10\" Speed=\"1\"/></Arrow></HintMenu>")));
    }
};

TEST_F(HintArrowAnimation, TheAnimatedArrowPlaysFadesAndBobsWhileShown) {
    LoadAnimatedArrow();
    qelgame::CModelAnimation3D* arrow = Hint().GetAnimatedArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(Hint().GetStaticArrow(), nullptr);
    EXPECT_EQ(Hint().GetArrowAnimationName(), L"demo_wave");
    EXPECT_FALSE(arrow->IsPlaying());
    ASSERT_TRUE(Hint().FindHint(L"t_hint_clickonhome"));
    const qelmath::Vec3 target(40, 200, -30);
    Hint().ShowHint(target, 0, 1, 0, 0.0f, 2.0f, 2, 4);
    ASSERT_TRUE(Hint().IsArrowShown());
    // Showing the hint starts the arrow's animation. It was not playing after the load.
    EXPECT_TRUE(arrow->IsPlaying());
    EXPECT_EQ(arrow->GetAnimationName(), L"demo_wave");
    Hint().Update(0.25f, 0);
    EXPECT_FLOAT_EQ(arrow->GetAlpha(), 0.5f);
    EXPECT_GT(arrow->GetTime(), 0.2f);   // the animation advances with the hint
    // Facing +x unturned: the arrow rests to the right and bobs towards the target.
    const qelmath::Vec3 at = Hint().GetArrowPosition();
    EXPECT_NEAR(at.z, target.z, 1e-3f);
    // At 0.25 s, sin(2π · 0.25) = 1, so the offset is 10 * (1 - 0.5 * 2) = 0. At this moment the
    // bob puts the arrow exactly at target.x, 40.
    EXPECT_NEAR(at.x, target.x + 10.0f * (1.0f - 0.5f * (std::sin(2.0f * 3.14159265f * 0.25f) + 1.0f)), 1e-3f);
    EXPECT_EQ(Hint().Render(), 2);
}

// With no Width attribute, the arrow's width comes from the animated model's bounding width.
TEST_F(HintArrowAnimation, WithoutWidthTheAnimatedModelGivesIt) {
    const std::filesystem::path src(RW_SOURCE_DIR);
    core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data" / "Models"), qelfile::PATH_MODELS);
    ASSERT_TRUE(Hint().Load(WriteLayout(
        "animated2.xml",
        "<HintMenu><MessageBox LoadName=\"hint_back\"><BaseProperty Default_FileName_Model=\"HintMenu.QELM\"/>"
        "</MessageBox><Arrow><Animation3D FileAnim=\"Data\\Velmo\\Animations\\Toolkit2\\VertAnims.xml\""
        " NameAnim=\"demo_wave\"/></Arrow></HintMenu>")));
    ASSERT_NE(Hint().GetAnimatedArrow(), nullptr);
    EXPECT_GT(Hint().GetArrowWidth(), 0.0f);
    EXPECT_FLOAT_EQ(Hint().GetArrowWidth(), Hint().GetAnimatedArrow()->GetBoundingWidth());
}

} // namespace menutest
