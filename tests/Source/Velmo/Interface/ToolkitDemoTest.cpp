// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit demo scene run headless: the curtain switches the two forms, then
// a message box dims the screen, a digit floats and the bar fills.
#include "Bar.h"
#include "Blind.h"
#include "CoreAccess.h"
#include "ModuleEffects.h"
#include "UniHint.h"
#include "MessageBoxQueue.h"
#include "SoaringDigits.h"
#include "ToolkitDemo.h"
#include "ToolkitFixture.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelgame/GUILabel.h"
#include "qelgame/TextManager.h"

namespace {

class ToolkitDemoTest : public tktest::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        g_pGameCore = core.get();   // the core the game's module runs on
    }
    void TearDown() override
    {
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }
};

} // namespace

TEST_F(ToolkitDemoTest, SwitchesFormsThenShowsTheNotices)
{
    CToolkitDemo demo(core.get());
    ASSERT_EQ(demo.Load(), L"");
    // The game's own hint panel and bars' full effect, made as the game's start makes them.
    ASSERT_NE(g_uniHint, nullptr);
    EXPECT_EQ(g_barFullEffect, g_ModuleEffects[kFxProsto3]);
    EXPECT_NE(g_barFullEffect, nullptr);
    EXPECT_EQ(demo.First()->GetVisible(), 1);
    EXPECT_EQ(demo.Second()->GetVisible(), 0);
    float covered = 0.0f;
    int frames = 0;
    while (demo.Stage() == 0 && frames < 100) {
        demo.Update(0.02f);
        covered = std::max(covered, g_blind->m_alpha);
        ++frames;
    }
    ASSERT_EQ(demo.Stage(), 1);
    EXPECT_EQ(covered, 1.0f);   // the switch happened under a closed curtain
    EXPECT_EQ(demo.First()->GetVisible(), 0);
    EXPECT_EQ(demo.First()->m_closed, 1);
    EXPECT_EQ(demo.Second()->GetVisible(), 1);
    EXPECT_EQ(NoMessageBoxOpen(), 0);
    ASSERT_EQ(g_soaringDigits.Digits().size(), 1u);
    ASSERT_NE(g_soaringDigits.Digits()[0]->label, nullptr);
    EXPECT_EQ(g_soaringDigits.Digits()[0]->label->GetText(), L"+ 5");
    const float startZ = g_soaringDigits.Digits()[0]->position.z;

    for (int i = 0; i < 60; ++i) demo.Update(0.02f);
    EXPECT_EQ(MessageBoxQueue().front()->m_fade, 1.0f);
    EXPECT_EQ(MessageBoxQueue().front()->m_title->GetText(), L"New job");
    EXPECT_EQ(g_overlayBlind->m_alpha, 0.5f);
    EXPECT_EQ(demo.Bar()->GetProgress(), 100.0f);
    EXPECT_GT(g_soaringDigits.Digits()[0]->position.z, startZ);   // rising
    const size_t before = dev->Draws().size();
    demo.Render();
    EXPECT_GT(dev->Draws().size(), before + 8);
}
