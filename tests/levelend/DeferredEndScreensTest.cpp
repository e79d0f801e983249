// SPDX-License-Identifier: GPL-3.0-or-later
// The level's won and lost screens, the end-of-game window and the career final
// screens after the start over the shipped data: none is made until the curtain
// first opens it the way the game does; that opening makes it and shows what
// the character recorded meanwhile, and the next ones reuse it.
#include "../velmo/VelmoFixture.h"
#include "Blind.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoEndings.h"
#include "VelmoRegistry.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"

namespace levelend_test {
namespace {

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

class DeferredEndScreens : public velmo_test::VelmoTest, public ::testing::WithParamInterface<SCase> {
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
    // As the map's shortcuts and the keywords do: the screen in its slot, the curtain run through.
    void RunCurtain(int slot, ICurtainTarget* screen) {
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(g_blind, nullptr);
        g_blind->m_slots[slot] = screen;
        g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
        for (int i = 0; i < 400 && g_blind->m_active; ++i) g_blind->Update(0.02f);
        ASSERT_EQ(g_blind->m_active, 0) << "the curtain never opened again";
    }
};

} // namespace

TEST_P(DeferredEndScreens, TheCurtainsFirstOpeningMakesItOnceAndTheNextReuseIt) {
    const SCase& c = GetParam();
    ASSERT_EQ(CVelmo::Init(core.get()), 1);
    EXPECT_EQ(MadeCount(), 0) << "made by the start";
    CPersonage personage(core.get(), nullptr);
    personage.ResetData();
    personage.Data().gender = 1;
    personage.Data().lookId = 1;
    personage.Data().lookParts[CPersonageFields::kFace] = 5;
    g_pPersonage = &personage;
    personage.Data().winStreak = 2;
    CPersonageFields fields(personage.Data());
    ASSERT_EQ(fields.GameOver(), 0);

    RunCurtain(c.slot, CMainFrame::s_endScreen(c.slot, c.career));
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

    RunCurtain(c.slot, dynamic_cast<ICurtainTarget*>(screen));
    EXPECT_FALSE(screen->GetVisible());
    RunCurtain(c.slot, CMainFrame::s_endScreen(c.slot, c.career));
    EXPECT_EQ(c.made(c.career), screen);
    EXPECT_TRUE(screen->GetVisible());
    EXPECT_EQ(MadeCount(), 1);
    for (const auto& text : NewEntries(qelcore::LogLevel::Error)) ADD_FAILURE() << qelcore::WideToUtf8(text);
}

INSTANTIATE_TEST_SUITE_P(Endings, DeferredEndScreens, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace levelend_test
