// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-game window and the career final screens after the start over the
// shipped data: none is made until the curtain first opens it the way the game
// does; that opening makes it and shows the character's state of the moment,
// and the next ones reuse it.
#include "../velmo/VelmoFixture.h"
#include "Blind.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoEndings.h"
#include "VelmoRegistry.h"

namespace levelend_test {
namespace {

struct SCase {
    const char* name;
    int slot;
    int career;   // the final screen's; -1 for the end-of-game window
};

const SCase kCases[] = {
    {"EndOfGame", CBlind::kSlotEndOfGame, -1},
    {"Movie", CBlind::kSlotFinal, kFinalMovie},
    {"Bussiness", CBlind::kSlotFinal, kFinalBussiness},
    {"Sport", CBlind::kSlotFinal, kFinalSport},
    {"Fashion", CBlind::kSlotFinal, kFinalFashion},
    {"Science", CBlind::kSlotFinal, kFinalScience},
};

qelgame::CGUIForm* Made(const SCase& c)
{
    if (c.career < 0) return g_pEndOfGameWin;
    return g_FinalFrames[static_cast<size_t>(c.career)];
}

int MadeCount()
{
    int made = g_pEndOfGameWin != nullptr;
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
    CPersonageFields fields(personage.Data());
    ASSERT_EQ(fields.GameOver(), 0);

    RunCurtain(c.slot, CMainFrame::s_endScreen(c.slot, c.career));
    qelgame::CGUIForm* screen = Made(c);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MadeCount(), 1) << "one opening, one screen";
    EXPECT_TRUE(screen->GetVisible());
    EXPECT_EQ(CMainFrame::s_endScreen(c.slot, c.career), dynamic_cast<ICurtainTarget*>(screen));
    // What the showing records and draws comes from the character as it is now.
    if (c.career < 0) {
        EXPECT_EQ(fields.GameOver(), 1);
    } else {
        EXPECT_NE(g_FinalFrames[static_cast<size_t>(c.career)]->DrawnSkin(), nullptr);
    }

    RunCurtain(c.slot, dynamic_cast<ICurtainTarget*>(screen));
    EXPECT_FALSE(screen->GetVisible());
    RunCurtain(c.slot, CMainFrame::s_endScreen(c.slot, c.career));
    EXPECT_EQ(Made(c), screen);
    EXPECT_TRUE(screen->GetVisible());
    EXPECT_EQ(MadeCount(), 1);
    for (const auto& text : NewEntries(qelcore::LogLevel::Error)) ADD_FAILURE() << qelcore::WideToUtf8(text);
}

INSTANTIATE_TEST_SUITE_P(Endings, DeferredEndScreens, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace levelend_test
