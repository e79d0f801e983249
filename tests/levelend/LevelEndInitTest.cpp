// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start over the shipped data makes the outcome screens and the
// two map letters, wires them to the level tasks, the map's shortcuts and the
// friends tab, and its release takes every hook back.
#include "../velmo/VelmoFixture.h"
#include "Blind.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "LevelTasks.h"
#include "MainFrame.h"
#include "ContentsLetter.h"
#include "ManOfTheYearWin.h"
#include "MessFromAdvisor.h"
#include "Pacebook.h"
#include "MessFromFriend.h"
#include "Personage.h"
#include "TabFriends.h"
#include "VelmoRegistry.h"
#include "YouLoseScreen.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "YouWinScreen.h"

namespace levelend_test {
namespace {

class LevelEndInit : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
    }
    void TearDown() override {
        g_pPersonage = nullptr;
        CVelmo::DeleteGameObjects();
        VelmoTest::TearDown();
    }
};

TEST_F(LevelEndInit, TheStartMakesTheScreensAndLettersAndWiresThemAndTheReleaseUnwiresThem) {
    ASSERT_EQ(CVelmo::Init(core.get()), 1);
    ASSERT_NE(g_pYouWinScreen, nullptr);
    ASSERT_NE(g_pYouLoseScreen, nullptr);
    ASSERT_NE(g_pMessFromFriend, nullptr);
    ASSERT_NE(g_pManOfTheYearWin, nullptr);
    for (qelgame::CGUIForm* form : std::initializer_list<qelgame::CGUIForm*>{
             g_pYouWinScreen, g_pYouLoseScreen, g_pMessFromFriend, g_pManOfTheYearWin})
        EXPECT_FALSE(form->GetVisible());
    EXPECT_EQ(g_pYouWinScreen->IsClosed(), 1);
    // The network made its two career letters with its form.
    ASSERT_NE(g_pContentsLetter, nullptr);
    ASSERT_NE(g_pMessFromAdvisor, nullptr);
    ASSERT_TRUE(CPacebook::s_letters.window);
    EXPECT_EQ(CPacebook::s_letters.window(0), static_cast<qelgame::CGUIBaseObject*>(g_pContentsLetter));
    EXPECT_EQ(CPacebook::s_letters.window(1), static_cast<qelgame::CGUIBaseObject*>(g_pMessFromAdvisor));
    EXPECT_NE(g_pMessFromAdvisor->GetChild(L"Ava_42"), nullptr);

    // The map's cheat shortcuts reach the two screens through their curtain slots.
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotYouWin, -1), static_cast<ICurtainTarget*>(g_pYouWinScreen));
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotYouLose, -1), static_cast<ICurtainTarget*>(g_pYouLoseScreen));
    // The end of the game and the career screens join them (the careers' endings).
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotEndOfGame, -1), static_cast<ICurtainTarget*>(g_pEndOfGameWin));
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotFinal, kFinalSport), g_FinalFrames[kFinalSport]);
    EXPECT_EQ(CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard, &CTabFriends::RenderFriendCard);

    // The level tasks see the friend's window and hand it the letter; Ctrl+M and level 18 open the award.
    CLevelTasks::SHooks& hooks = CLevelTasks::s_Hooks;
    ASSERT_TRUE(hooks.friendWindowState && hooks.composeTaskMessage && hooks.disableMapButtons && hooks.openManOfTheYear);
    EXPECT_EQ(hooks.friendWindowState(), CLevelTasks::kWindowHidden);
    CPersonage personage(core.get(), nullptr);
    personage.ResetData();
    g_pPersonage = &personage;
    hooks.composeTaskMessage(3, CVelmo::GetListEntryValue(3), L"Title", L"Text");
    EXPECT_TRUE(g_pMessFromFriend->GetVisible());
    EXPECT_EQ(hooks.friendWindowState(), CLevelTasks::kWindowVisible);
    EXPECT_EQ(static_cast<qelgame::CBaseObject*>(g_pMessFromFriend->GetAvatar()), CVelmo::GetListEntryValue(3))
        << "the friend's portrait comes into the letter";
    hooks.disableMapButtons();
    g_pMainFrame->MakeDeferredScreen();   // the map made after the letter keeps its buttons off
    ASSERT_NE(g_pMainFrame->m_pBMenu, nullptr);
    EXPECT_FALSE(g_pMainFrame->m_pBMenu->GetEnable());
    EXPECT_FALSE(g_pMainFrame->m_pBPacebook->GetEnable());
    ASSERT_NE(CMainFrame::s_showManOfTheYear, nullptr);
    CMainFrame::s_showManOfTheYear();
    EXPECT_TRUE(g_pManOfTheYearWin->GetVisible());

    g_pPersonage = nullptr;   // the test's own
    CVelmo::DeleteGameObjects();
    EXPECT_EQ(g_pYouWinScreen, nullptr);
    EXPECT_EQ(g_pMessFromFriend, nullptr);
    EXPECT_FALSE(hooks.friendWindowState || hooks.composeTaskMessage || hooks.disableMapButtons ||
                 hooks.openManOfTheYear);
    EXPECT_EQ(CMainFrame::s_showManOfTheYear, nullptr);
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotYouWin, -1), nullptr);
    EXPECT_EQ(CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard, nullptr);
    EXPECT_EQ(g_pContentsLetter, nullptr);
    EXPECT_EQ(g_pMessFromAdvisor, nullptr);
    EXPECT_FALSE(CPacebook::s_letters.create || CPacebook::s_letters.window);
}

} // namespace
} // namespace levelend_test
