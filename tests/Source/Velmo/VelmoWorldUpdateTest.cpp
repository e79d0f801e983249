// SPDX-License-Identifier: GPL-3.0-or-later
// The world update's chain on the real registry: a message box in the queue
// takes the frame from the place block, while the every-frame parts still run.
#include "AppConfig.h"
#include "HintMenuSlot.h"
#include "Game.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "UniHint.h"
#include "VelmoFixture.h"
#include "VelmoRegistry.h"

namespace velmo_test {

class WorldUpdate : public VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        // The message box needs its layout: the shipped data, the core set up from the configuration.
        UseShippedData();
        CMessageBox::SetCore(core.get());
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        // A building's name pointed at on the map: fading in, each update it receives raises its alpha.
        g_pUniHint->Show({new SHintRecord(L"Bank", 2, 0, 0, 1, 115.0f)});
        ASSERT_EQ(g_pUniHint->m_alpha, 0.0f);
        person = new CPersonage(nullptr, nullptr);
        person->ResetData();
        g_pPersonage = person;
    }
    void TearDown() override {
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        delete g_pUniHint;
        g_pUniHint = nullptr;
        g_pPersonage = nullptr;
        delete person;
        VelmoTest::TearDown();
    }
    CPersonage* person = nullptr;
};

TEST_F(WorldUpdate, WithNothingElseShownThePlaceBlockRuns)
{
    const float played = person->Data().playedTime;
    EXPECT_EQ(CVelmo::Update(0.1f, nullptr), 1);
    EXPECT_FLOAT_EQ(g_pUniHint->m_alpha, 0.4f);
    EXPECT_FLOAT_EQ(person->Data().playedTime, played + 0.1f);
}

TEST_F(WorldUpdate, AMessageBoxTakesTheFrameButThePlayedTimeStillAdvances)
{
    ShowMessageText(L"Title", L"Text");
    ASSERT_FALSE(MessageBoxQueue().empty());
    const float played = person->Data().playedTime;
    CVelmo::Update(0.1f, nullptr);
    EXPECT_EQ(g_pUniHint->m_alpha, 0.0f);   // the place block did not run
    EXPECT_FLOAT_EQ(person->Data().playedTime, played + 0.1f);
    // Once the queue is empty the place block has the frame again.
    DeleteMessageBoxes();
    CVelmo::Update(0.1f, nullptr);
    EXPECT_FLOAT_EQ(g_pUniHint->m_alpha, 0.4f);
}

namespace {
struct SCountingMenu : CFrontMenu {
    int renders = 0;
    bool Update(float, qelgame::CMouseCursor*) override { return true; }
    bool Render() override { ++renders; return true; }
    void Show(int) override {}
    bool ReInit() override { return true; }
};
} // namespace

TEST_F(WorldUpdate, TheRenderTailDrawsTheHintMenuOverAMessageBox)
{
    SCountingMenu menu;
    CFrontMenu* const old = g_pHintMenu;
    g_pHintMenu = &menu;
    EXPECT_EQ(CVelmo::Render(), 1);
    ShowMessageText(L"Title", L"Text");
    CVelmo::Render();
    g_pHintMenu = old;
    EXPECT_EQ(menu.renders, 2);
}

} // namespace velmo_test
