// SPDX-License-Identifier: GPL-3.0-or-later
// The level decision of the tasks tab: a full player bar opens the level-won
// screen, a full rival bar the level-lost screen, once, through the curtain;
// the rival's bar measures the days; past the last level nothing is decided.
#include "SocialFixture.h"

namespace social_test {
namespace {

struct SDecisionCase {
    const char* what;
    float taskBar;
    int daysUsed, daysAllowed;
    int won, lost;
};

class Decision : public SocialTest, public ::testing::WithParamInterface<SDecisionCase> {};

TEST_P(Decision, OpensOneOutcomeScreenOnceThroughTheNetworkSlot) {
    const SDecisionCase& c = GetParam();
    Data().level = 0;
    Data().taskBar = c.taskBar;
    Data().levelDaysUsed[0] = c.daysUsed;
    Data().levelDaysAllowed[0] = c.daysAllowed;
    Open();
    // The bars run a quarter second; the decision fills both slots in the frame it is taken.
    bool sawSlots = false;
    for (int i = 0; i < 30 && !sawSlots; ++i) {
        Net().Update(0.02f, nullptr);
        sawSlots = g_blind->m_slots[CBlind::kSlotPacebook] != nullptr;
    }
    EXPECT_EQ(sawSlots, c.won || c.lost);
    if (sawSlots) {
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotYouWin], c.won ? &g_wonScreen : nullptr);
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotYouLose], c.lost ? &g_lostScreen : nullptr);
    }
    Frames(60);
    EXPECT_EQ(g_wonScreen.shown, c.won);
    EXPECT_EQ(g_lostScreen.shown, c.lost);
    EXPECT_EQ(Net().IsClosed(), c.won || c.lost ? 1 : 0);
    if (c.taskBar >= 1.0f) {
        // Closing on a level whose tasks are done empties the bars for the next level.
        EXPECT_EQ(Tasks().YourBar()->GetProgress(), 0.0f);
        EXPECT_EQ(Tasks().YourStarCurve()->GetState(), 0);
        return;
    }
    // Later frames of the tab decide nothing more: its star has left idle.
    for (int i = 0; i < 50; ++i) Tasks().Update(0.02f, nullptr);
    for (int slot = 0; slot < CBlind::kSlotCount; ++slot) EXPECT_EQ(g_blind->m_slots[slot], nullptr) << slot;
    Frames(60);
    EXPECT_EQ(g_lostScreen.shown, c.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Decision,
    ::testing::Values(SDecisionCase{"tasks done, rival at 3 of 10", 1.0f, 3, 10, 1, 0},
                      SDecisionCase{"both full in one frame", 1.0f, 10, 10, 0, 1},
                      SDecisionCase{"days run out", 0.5f, 9, 9, 0, 1},
                      SDecisionCase{"neither full", 0.5f, 3, 10, 0, 0},
                      SDecisionCase{"no days allowed (a damaged record)", 0.5f, 5, 0, 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(SocialTest, TheRivalsBarMeasuresTheDaysAndANonPositiveAllowanceGivesNothing) {
    struct SCase { int used, allowed; float ratio; };
    for (const SCase& c : {SCase{3, 10, 0.3f}, SCase{2, 9, 2.0f / 9.0f}, SCase{0, 9, 0.0f}, SCase{5, 0, 0.0f},
                           SCase{2, -4, 0.0f}}) {
        Data().levelDaysUsed[3] = c.used;
        Data().levelDaysAllowed[3] = c.allowed;
        EXPECT_FLOAT_EQ(CTabTasks::RivalRatio(Data(), 3), c.ratio) << c.used << "/" << c.allowed;
    }
    EXPECT_EQ(CTabTasks::RivalRatio(Data(), 21), 0.0f);
    Data().level = 3;
    Data().levelDaysUsed[3] = 3;
    Data().levelDaysAllowed[3] = 10;
    Open();
    for (int i = 0; i < 20; ++i) Net().Update(0.02f, nullptr);
    EXPECT_NEAR(Tasks().RivalBar()->GetProgress(), 0.3f * Tasks().RivalBar()->m_maximum, 1e-3f);
    EXPECT_GT(Tasks().RivalBar()->m_maximum, 0.0f);
}

TEST_F(SocialTest, PastTheLastLevelTheBarsStandAndNothingIsDecided) {
    Data().level = 21;
    Data().taskBar = 0.0f;
    Data().levelDaysUsed[20] = 4;
    Data().levelDaysAllowed[20] = 8;
    Open();
    Frames(40);
    const CBar& your = *Tasks().YourBar();
    EXPECT_EQ(your.GetProgress(), your.m_maximum);
    EXPECT_NEAR(Tasks().RivalBar()->GetProgress(), 0.5f * Tasks().RivalBar()->m_maximum, 1e-3f);
    EXPECT_FLOAT_EQ(Tasks().YourStarCurve()->GetT(), 1.0f);
    EXPECT_EQ(g_wonScreen.shown + g_lostScreen.shown, 0);
    EXPECT_EQ(g_blind->m_active, 0);
    EXPECT_EQ(Net().IsClosed(), 0);
    Net().Render();   // no task list, no figure: nothing indexes past the tables
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
}

// A decision while the curtain still moves would be dropped by the curtain and
// its slots would toggle with some later change of screen: it waits instead,
// here until the next news has opened the network again and its curtain is idle.
TEST_F(SocialTest, ADecisionWaitsForTheCurtainAndFiresOnceItIsIdle) {
    Data().taskBar = 0.5f;
    Data().levelDaysUsed[0] = 9;
    Data().levelDaysAllowed[0] = 9;   // the days have run out: the rival's bar fills
    Open();
    Click(Net().MapButton());   // back to the map before the rival's bar is full
    ASSERT_EQ(g_blind->m_active, 1);
    for (int i = 0; i < 100 && !Net().IsClosed(); ++i) Frames(1);
    ASSERT_EQ(Net().IsClosed(), 1);
    const CBar& rival = *Tasks().RivalBar();
    EXPECT_NEAR(rival.GetProgress(), rival.m_maximum, 1.0f) << "the bar filled under the moving curtain";
    EXPECT_EQ(Tasks().RivalStarCurve()->GetState(), 0) << "the star waits with the decision";
    EXPECT_EQ(g_lostScreen.shown, 0);
    for (int i = 0; i < 100 && g_blind->m_active; ++i) g_blind->Update(0.02f);
    for (int slot = 0; slot < CBlind::kSlotCount; ++slot) EXPECT_EQ(g_blind->m_slots[slot], nullptr) << slot;
    CVelmo::ShowPacebookNews(nullptr);
    Frames(80);
    EXPECT_EQ(g_lostScreen.shown, 1);
    EXPECT_EQ(g_wonScreen.shown, 0);
    EXPECT_EQ(Net().IsClosed(), 1);
}

TEST_F(SocialTest, BMapWithTheTasksDoneAndTheRivalBehindLeadsToTheWonScreen) {
    Data().taskBar = 1.0f;
    Data().levelDaysUsed[0] = 2;
    Data().levelDaysAllowed[0] = 9;
    Net().SelectTab(CPacebook::kTabFriends);   // the tasks tab decides nothing while another tab is shown
    Net().Show();
    Click(Net().MapButton());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotYouWin], &g_wonScreen);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr);
    Frames(40);
    EXPECT_EQ(g_wonScreen.shown, 1);
    EXPECT_EQ(Net().GetMenuRequested(), 0);
}

TEST_F(SocialTest, BMapBeforeTheTasksAreDoneGoesBackToTheMap) {
    Data().taskBar = 0.5f;
    Data().levelDaysUsed[0] = 2;
    Data().levelDaysAllowed[0] = 9;
    Open();
    Click(Net().MapButton());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotYouWin], nullptr);
    Frames(40);
    EXPECT_EQ(Net().IsClosed(), 1);
    EXPECT_EQ(g_wonScreen.shown, 0);
}

} // namespace
} // namespace social_test
