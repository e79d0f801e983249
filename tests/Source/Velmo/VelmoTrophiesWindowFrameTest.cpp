// SPDX-License-Identifier: GPL-3.0-or-later
// The trophies window, opened by the main menu's Awards button, takes the world
// frame before the message boxes: a box that comes while it is up waits under
// it; over the menu alone the box takes the frame.
#include "MainMenuFixture.h"

#include "BootyWin.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"

namespace menu_test {

class TrophiesWindowFrame : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        CMessageBox::SetCore(core.get());
        g_blind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        booty = std::make_unique<CBootyWin>(core.get());
        booty->LoadForm();
        g_pBootyWin = booty.get();
        CBootyWin::s_menuTarget = menu.get();
        menu->Show();
    }
    void TearDown() override {
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        CBootyWin::s_menuTarget = nullptr;
        g_pBootyWin = nullptr;
        booty.reset();
        MenuTest::TearDown();
    }
    std::unique_ptr<CBootyWin> booty;
};

TEST_F(TrophiesWindowFrame, AMessageBoxWaitsUnderTheTrophiesWindow) {
    struct STrophiesRow {
        const char* what;
        bool awards;     // the player pressed the menu's Awards
        bool boxWaits;
    };
    for (const STrophiesRow& row : {STrophiesRow{"the main menu", false, false},
                                    STrophiesRow{"the trophies window, by the menu's Awards", true, true}}) {
        SCOPED_TRACE(row.what);
        if (row.awards) {
            ClickInWorld(Child(L"BAwards"), true);
            for (int i = 0; i < 400 && (g_blind->m_active || !booty->GetVisible()); ++i) WorldFrame(true);
            ASSERT_TRUE(booty->GetVisible());
            ASSERT_FALSE(menu->GetVisible());
        }
        ShowMessageText(L"Title", L"Text");
        CMessageBox* box = MessageBoxQueue().front();
        const float alpha = box->GetAlpha();
        for (int i = 0; i < 10; ++i) WorldFrame(true);
        EXPECT_EQ(box->GetAlpha() == alpha, row.boxWaits);
        EXPECT_EQ(booty->GetVisible() != 0, row.awards);
        DeleteMessageBoxes();
    }
}

} // namespace menu_test
