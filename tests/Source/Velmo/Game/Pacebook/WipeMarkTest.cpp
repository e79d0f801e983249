// SPDX-License-Identifier: GPL-3.0-or-later
// The wipe mark: a one-second wipe whose mask sinks by its travel; a running or
// finished wipe is not restarted; the mask draws before the mark with depth on.
#include "CareersFixture.h"
#include "WipeMark.h"
#include "qelgame/StaticObject3D.h"

namespace careers_test {

class WipeMarkTest : public CareersTest {
protected:
    void LoadTick(CWipeMark& mark) {
        mark.Load(L"Vm_soc_menu_01.QELM", L"konvert_galka", L"konvert_galka_alfa");
        mark.SetTravel(48.0f);
        mark.SetMaskOffset(-96.0f);
        mark.SetPosition(700.0f, 200.0f, 0.0f);
    }
};

TEST_F(WipeMarkTest, AWipeRunsOneSecondAndSlidesTheMaskByItsTravel) {
    CWipeMark mark(core.get());
    LoadTick(mark);
    ASSERT_NE(mark.Picture(), nullptr);
    ASSERT_NE(mark.Mask(), nullptr);
    const float base = mark.Mask()->GetPosition3D().y;
    mark.Update(0.5f);
    EXPECT_EQ(mark.Progress(), 0.0f);   // idle until started
    mark.Start();
    for (int i = 0; i < 25; ++i) mark.Update(0.02f);
    EXPECT_NEAR(mark.Progress(), 0.501f, 1e-4f);
    EXPECT_NEAR(mark.Slide(), -48.0f * mark.Progress(), 1e-4f);
    EXPECT_NEAR(mark.MaskHeight(), base - 96.0f - 48.0f * mark.Progress(), 1e-3f);
    mark.Start();   // running: left alone
    EXPECT_NEAR(mark.Progress(), 0.501f, 1e-4f);
    for (int i = 0; i < 30; ++i) mark.Update(0.02f);
    EXPECT_EQ(mark.Progress(), 1.0f);   // one second in all, then it holds
    EXPECT_FLOAT_EQ(mark.Slide(), -48.0f);
    mark.Start();   // finished: left alone too
    EXPECT_EQ(mark.Progress(), 1.0f);
    mark.Reset();
    EXPECT_EQ(mark.Progress(), 0.0f);
    EXPECT_EQ(mark.Slide(), 0.0f);
}

TEST_F(WipeMarkTest, TheMaskFollowsTheMarkAcrossButKeepsItsOwnDepth) {
    CWipeMark mark(core.get());
    LoadTick(mark);
    const float maskY = mark.Mask()->GetPosition3D().y;
    mark.SetPosition(-150.0f, 201.0f, -40.0f);
    EXPECT_EQ(mark.Picture()->GetPosition3D(), qelmath::Vec3(-150.0f, 201.0f, -40.0f));
    EXPECT_EQ(mark.Mask()->GetPosition3D(), qelmath::Vec3(-150.0f, maskY, -40.0f));
}

TEST_F(WipeMarkTest, TheMaskDrawsFirstWritingDepthThenTheMarkIsDepthTested) {
    CWipeMark mark(core.get());
    LoadTick(mark);
    mark.Start();
    mark.Update(0.25f);
    Device()->ClearRecords();
    core->GetRender()->SetZEnable(false);
    mark.Render();
    const auto& draws = Device()->Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].state.texture, mark.Mask()->GetTexture()->Handle());
    EXPECT_TRUE(draws[0].state.depthTest);
    EXPECT_TRUE(draws[0].state.depthWrite);
    EXPECT_EQ(draws[1].state.texture, mark.Picture()->GetTexture()->Handle());
    EXPECT_TRUE(draws[1].state.depthTest);
    EXPECT_FALSE(core->GetRender()->GetZEnable());   // depth off again afterwards
    EXPECT_NEAR(mark.Mask()->GetPosition3D().y, mark.MaskHeight(), 1e-4f);
}

TEST_F(WipeMarkTest, MissingModelsAreSkipped) {
    CWipeMark mark(core.get());
    mark.Load(L"Vm_soc_menu_01.QELM", L"no_such_mark", L"no_such_mask");
    EXPECT_EQ(mark.Picture(), nullptr);
    EXPECT_EQ(mark.Mask(), nullptr);
    mark.SetPosition(1, 2, 3);
    mark.Start();
    mark.Update(0.1f);
    Device()->ClearRecords();
    mark.Render();
    EXPECT_TRUE(Device()->Draws().empty());
}

// The branch words of fashion and science end with a space: such names must survive the
// model format, the generator and the loader.
TEST_F(WipeMarkTest, AnObjectNameWithASpaceLoads) {
    for (const wchar_t* name : {L"career_fashion _pod_rekomed1_def", L"career_scientist _pod_rekomed3_sel"}) {
        qelgame::CStaticObject3D card(core.get());
        EXPECT_EQ(card.LoadModel(L"Vm_soc_menu_01_old.QELM", name, 9, 0), 1) << qelcore::WideToUtf8(name);
        EXPECT_GT(card.GetNumVertices(), 0);
    }
    qelgame::CStaticObject3D trimmed(core.get());
    EXPECT_EQ(trimmed.LoadModel(L"Vm_soc_menu_01_old.QELM", L"career_fashion_pod_rekomed1_def", 9, 0), 0);
}

} // namespace careers_test
