// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start over the shipped data makes the two map letters and leaves
// the outcome screens and the endings to the curtain, wires them to the level
// tasks, the map's shortcuts and the friends tab, and its release takes every
// hook back.
#include <filesystem>

#include "VelmoFixture.h"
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
#include "PersonageFields.h"
#include "TaskScreens.h"
#include "TabFriends.h"
#include "VelmoRegistry.h"
#include "VelmoEndings.h"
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

TEST_F(LevelEndInit, TheStartMakesTheLettersWiresTheScreensAndTheReleaseUnwiresThem) {
    ASSERT_EQ(CVelmo::Init(core.get()), 1);
    ASSERT_NE(g_pMessFromFriend, nullptr);
    ASSERT_NE(g_pManOfTheYearWin, nullptr);
    for (qelgame::CGUIForm* form : std::initializer_list<qelgame::CGUIForm*>{g_pMessFromFriend, g_pManOfTheYearWin})
        EXPECT_FALSE(form->GetVisible());
    // The network made its two career letters with its form.
    ASSERT_NE(g_pContentsLetter, nullptr);
    ASSERT_NE(g_pMessFromAdvisor, nullptr);
    ASSERT_TRUE(CPacebook::s_letters.window);
    EXPECT_EQ(CPacebook::s_letters.window(0), static_cast<qelgame::CGUIBaseObject*>(g_pContentsLetter));
    EXPECT_EQ(CPacebook::s_letters.window(1), static_cast<qelgame::CGUIBaseObject*>(g_pMessFromAdvisor));
    EXPECT_NE(g_pMessFromAdvisor->GetChild(L"Ava_42"), nullptr);

    // The level's end and the map's cheat shortcuts reach the two screens through their curtain slots;
    // the curtain's first opening of each makes it.
    ICurtainTarget* won = CMainFrame::s_endScreen(CBlind::kSlotYouWin, -1);
    ICurtainTarget* lost = CMainFrame::s_endScreen(CBlind::kSlotYouLose, -1);
    ASSERT_NE(won, nullptr);
    ASSERT_NE(lost, nullptr);
    EXPECT_NE(won, lost);
    EXPECT_EQ(won->GetCurtainClosed(), 1);
    EXPECT_EQ(g_pYouWinScreen, nullptr);
    // The end of the game and the career screens join them (the careers' endings), made by the
    // curtain's first opening of each.
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotEndOfGame, -1), EndOfGameTarget());
    EXPECT_NE(EndOfGameTarget(), nullptr);
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotFinal, kFinalSport), FinalFrameTarget(kFinalSport));
    EXPECT_NE(FinalFrameTarget(kFinalSport), nullptr);
    EXPECT_NE(FinalFrameTarget(kFinalSport), FinalFrameTarget(kFinalMovie));
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotFinal, kFinalFrameCount), nullptr);
    EXPECT_EQ(CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard, &CTabFriends::RenderFriendCard);

    // The level tasks see the friend's window and hand it the letter; Ctrl+M and level 18 open the award.
    ITaskScreens& screens = ITaskScreens::Current();
    EXPECT_EQ(screens.FriendWindowState(), ITaskScreens::kWindowHidden);
    CPersonage personage(core.get(), nullptr);
    personage.ResetData();
    g_pPersonage = &personage;
    screens.ComposeTaskMessage(3, L"Title", L"Text");
    EXPECT_TRUE(g_pMessFromFriend->GetVisible());
    EXPECT_EQ(screens.FriendWindowState(), ITaskScreens::kWindowVisible);
    EXPECT_EQ(static_cast<qelgame::CBaseObject*>(g_pMessFromFriend->GetAvatar()), CVelmo::GetListEntryValue(3))
        << "the friend's portrait comes into the letter";
    screens.DisableMapButtons();
    g_pMainFrame->MakeDeferredScreen();   // the map made after the letter keeps its buttons off
    ASSERT_NE(g_pMainFrame->m_hud.m_pBMenu, nullptr);
    EXPECT_FALSE(g_pMainFrame->m_hud.m_pBMenu->GetEnable());
    EXPECT_FALSE(g_pMainFrame->m_hud.m_pBPacebook->GetEnable());
    ASSERT_FALSE(g_pManOfTheYearWin->GetVisible());
    screens.OpenManOfTheYear();
    EXPECT_TRUE(g_pManOfTheYearWin->GetVisible());

    g_pPersonage = nullptr;   // the test's own
    CVelmo::DeleteGameObjects();
    EXPECT_EQ(g_pYouWinScreen, nullptr);
    EXPECT_EQ(g_pMessFromFriend, nullptr);
    EXPECT_NE(&ITaskScreens::Current(), &screens) << "the game's task screens are taken back";
    EXPECT_EQ(ITaskScreens::Current().FriendWindowState(), ITaskScreens::kWindowAbsent);
    EXPECT_EQ(CMainFrame::s_endScreen(CBlind::kSlotYouWin, -1), nullptr);
    EXPECT_EQ(EndOfGameTarget(), nullptr);
    EXPECT_EQ(FinalFrameTarget(kFinalSport), nullptr);
    EXPECT_EQ(CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard, nullptr);
    EXPECT_EQ(g_pContentsLetter, nullptr);
    EXPECT_EQ(g_pMessFromAdvisor, nullptr);
    EXPECT_FALSE(CPacebook::s_letters.create || CPacebook::s_letters.window);
}

// The level's won and lost screens, the end-of-game window and the career final
// screens after the start: none is made until the curtain first opens it the way
// the game does; that opening makes it and shows what the character recorded
// meanwhile, and the next ones reuse it.
struct SCase {
    const char* name;
    int slot;
    int career;   // the final screen's; -1 for the others
    qelgame::CGUIForm* (*made)(int career);
    // What its showing takes from the character's record: a win streak of 2 before.
    int streakAfter;
    int gameOverAfter;
};

qelgame::CGUIForm* Won(int) { return g_pYouWinScreen; }
qelgame::CGUIForm* Lost(int) { return g_pYouLoseScreen; }
qelgame::CGUIForm* EndOfGame(int) { return g_pEndOfGameWin; }
qelgame::CGUIForm* Final(int career) { return g_FinalFrames[static_cast<size_t>(career)]; }

const SCase kCases[] = {
    {"Won", CBlind::kSlotYouWin, -1, &Won, 3, 0},
    {"Lost", CBlind::kSlotYouLose, -1, &Lost, 0, 0},
    {"EndOfGame", CBlind::kSlotEndOfGame, -1, &EndOfGame, 2, 1},
    {"Movie", CBlind::kSlotFinal, kFinalMovie, &Final, 2, 0},
    {"Bussiness", CBlind::kSlotFinal, kFinalBussiness, &Final, 2, 0},
    {"Sport", CBlind::kSlotFinal, kFinalSport, &Final, 2, 0},
    {"Fashion", CBlind::kSlotFinal, kFinalFashion, &Final, 2, 0},
    {"Science", CBlind::kSlotFinal, kFinalScience, &Final, 2, 0},
};

int MadeCount()
{
    int made = (g_pYouWinScreen != nullptr) + (g_pYouLoseScreen != nullptr) + (g_pEndOfGameWin != nullptr);
    for (const CFinalFrame* frame : g_FinalFrames) made += frame != nullptr;
    return made;
}

class DeferredEndScreens : public LevelEndInit, public ::testing::WithParamInterface<SCase> {
protected:
    // As the map's shortcuts and its endings open an end screen (CMapEndings::Open): the map and the
    // slot's screen toggled by the curtain, run through.
    void RunCurtain(int slot, int career) {
        ASSERT_NE(g_pMainFrame, nullptr);
        ASSERT_NE(g_blind, nullptr);
        ASSERT_TRUE(g_pMainFrame->m_endings.Open(slot, career));
        for (int i = 0; i < 400 && g_blind->m_active; ++i) g_blind->Update(0.02f);
        ASSERT_EQ(g_blind->m_active, 0) << "the curtain never opened again";
    }
};

TEST_P(DeferredEndScreens, TheCurtainsFirstOpeningMakesItOnceAndTheNextReuseIt) {
    const SCase& c = GetParam();
    ASSERT_EQ(CVelmo::Init(core.get()), 1);
    EXPECT_EQ(MadeCount(), 0) << "made by the start";
    CPersonage personage(core.get(), nullptr);
    // The scripted player at level 2's start, loaded as Play loads her: two levels won in a row, the streak's
    // trophy not yet won.
    const std::filesystem::path save = std::filesystem::path(RW_SOURCE_DIR) / "tests/data/playthrough/level02.vlm";
    ASSERT_EQ(personage.LoadFromFile(save.wstring(), 0), 1);
    ASSERT_EQ(personage.Data().winStreak, 2);
    ASSERT_EQ(personage.Data().keepStreak, 0);
    g_pPersonage = &personage;
    CPersonageFields fields(personage.Data());
    ASSERT_EQ(fields.GameOver(), 0);

    ASSERT_NE(CMainFrame::s_endScreen(c.slot, c.career), nullptr);
    RunCurtain(c.slot, c.career);
    qelgame::CGUIForm* screen = c.made(c.career);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MadeCount(), 1) << "one opening, one screen";
    EXPECT_TRUE(screen->GetVisible());
    EXPECT_EQ(CMainFrame::s_endScreen(c.slot, c.career), dynamic_cast<ICurtainTarget*>(screen));
    // What the showing records and draws comes from the character as it is now.
    EXPECT_EQ(personage.Data().winStreak, c.streakAfter);
    EXPECT_EQ(fields.GameOver(), c.gameOverAfter);
    if (c.career >= 0) {
        EXPECT_NE(g_FinalFrames[static_cast<size_t>(c.career)]->DrawnSkin(), nullptr);
    }

    RunCurtain(c.slot, c.career);
    EXPECT_FALSE(screen->GetVisible());
    RunCurtain(c.slot, c.career);
    EXPECT_EQ(c.made(c.career), screen);
    EXPECT_TRUE(screen->GetVisible());
    EXPECT_EQ(MadeCount(), 1);
    for (const auto& text : NewEntries(qelcore::LogLevel::Error)) ADD_FAILURE() << qelcore::WideToUtf8(text);
}

INSTANTIATE_TEST_SUITE_P(Endings, DeferredEndScreens, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace levelend_test
