// SPDX-License-Identifier: GPL-3.0-or-later
// The home's Awards button: the curtain takes the home away and brings the
// trophies window; its BExit brings the same home back, and a later opening
// from the main menu goes back to the menu.
#include "BootyWin.h"
#include "HomeFixture.h"

namespace home_test {

class HomeAwardsTest : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        g_pBootyWin = new CBootyWin(core.get());
        g_pBootyWin->LoadForm();
    }
    void TearDown() override
    {
        delete g_pBootyWin;
        g_pBootyWin = nullptr;
        HomeTest::TearDown();
    }
    // Frames until the curtain has finished its run.
    void RunCurtain()
    {
        Frame();
        for (int i = 0; i < 400 && g_blind->m_alpha != 0.0f; ++i) Frame();
    }
};

TEST_F(HomeAwardsTest, AwardsOpensTheTrophiesAndTheirExitReturnsToTheSameHome)
{
    CHomeInterface* home = EnterHome(2);
    ASSERT_NE(home, nullptr);
    CPlace* hotel = home->Place();
    ASSERT_EQ(hotel->m_closed, 0);

    Click(home->Button(CHomeInterface::kAwards));
    EXPECT_EQ(g_pBootyWin->GetReturnToPlace(), 1);
    EXPECT_EQ(g_pBootyWin->GetReturnPlace(), 2);
    RunCurtain();
    EXPECT_EQ(hotel->m_closed, 1) << "the curtain closed the home";
    EXPECT_EQ(g_pBootyWin->IsClosed(), 0);
    ASSERT_TRUE(g_pBootyWin->GetVisible());

    Click(g_pBootyWin->ExitButton());   // the window takes the frame: the game's own update runs it
    RunCurtain();
    EXPECT_EQ(g_pBootyWin->IsClosed(), 1);
    EXPECT_FALSE(g_pBootyWin->GetVisible());
    EXPECT_EQ(hotel->m_closed, 0) << "back in the same home";
    EXPECT_EQ(g_pBootyWin->GetReturnToPlace(), 0) << "a later opening from the menu returns to the menu";
    EXPECT_EQ(g_pBootyWin->GetReturnPlace(), -1);
}

} // namespace home_test
