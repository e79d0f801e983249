// SPDX-License-Identifier: GPL-3.0-or-later
// The level decision of the tasks tab: a full player bar opens the level-won
// screen, a full rival bar the level-lost screen, once, through the curtain;
// the rival's bar measures the days; past the last level nothing is decided.
#include "SocialFixture.h"

namespace social_test {
namespace {

// A level as the scripted player left it: her kept save, and nights slept on from it.
struct SDecisionCase {
    const char* what;
    const char* save;
    int nights;
    int won, lost;
};

class Decision : public SocialTest, public ::testing::WithParamInterface<SDecisionCase> {};

TEST_P(Decision, OpensOneOutcomeScreenOnceThroughTheNetworkSlot) {
    const SDecisionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
    for (int night = 0; night < c.nights; ++night) PassNight();
    const int level = Data().level;
    const bool tasksDone = TasksDone(level) == static_cast<int>(Level(level).tasks.size());
    const bool daysOver = Data().levelDaysUsed[level] >= Data().levelDaysAllowed[level];
    ASSERT_EQ(daysOver, c.lost == 1) << Data().levelDaysUsed[level] << " of " << Data().levelDaysAllowed[level];
    ASSERT_EQ(tasksDone && !daysOver, c.won == 1) << "the save holds the level the row names";
    ASSERT_FLOAT_EQ(Data().taskBar, static_cast<float>(TasksDone(level)) / Level(level).tasks.size());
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
    if (tasksDone) {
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
    ::testing::Values(SDecisionCase{"tasks done, rival at 41 of 42 days", "playthrough/level11-day096.vlm", 0, 1, 0},
                      SDecisionCase{"both full in one frame: the last day slept", "playthrough/level11-day096.vlm",
                                    1, 0, 1},
                      SDecisionCase{"days run out, two tasks of three done", "playthrough/level20-day254.vlm", 0,
                                    0, 1},
                      SDecisionCase{"days run out, no task done", "playthrough/level19-day191.vlm", 0, 0, 1},
                      SDecisionCase{"neither full: 14 of 21 days, two tasks of three", "playthrough/level20-day237.vlm",
                                    0, 0, 0},
                      SDecisionCase{"a level begun, nothing done", "playthrough/level03.vlm", 0, 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A record whose level allows no days: no save the game writes has one (the allowances are the game's own
// table, written at the start and never changed), so the damaged allowance is the test's.
TEST_F(SocialTest, ADamagedRecordWithNoDaysAllowedDecidesNothing) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level20-day237.vlm"));
    Data().levelDaysAllowed[Data().level] = 0;
    Open();
    Frames(60);
    EXPECT_EQ(g_wonScreen.shown + g_lostScreen.shown, 0);
    EXPECT_EQ(Tasks().RivalBar()->GetProgress(), 0.0f);
    EXPECT_EQ(Net().IsClosed(), 0);
}

// The ratio's own table takes its input records; the tab's bar the days of a kept save.
TEST_F(SocialTest, TheRivalsBarMeasuresTheDaysAndANonPositiveAllowanceGivesNothing) {
    struct SRivalRatioRow { int used, allowed; float ratio; };
    for (const SRivalRatioRow& c : {SRivalRatioRow{3, 10, 0.3f}, SRivalRatioRow{2, 9, 2.0f / 9.0f},
                                    SRivalRatioRow{0, 9, 0.0f}, SRivalRatioRow{5, 0, 0.0f},
                                    SRivalRatioRow{2, -4, 0.0f}}) {
        SPersonageData record{};
        record.levelDaysUsed[3] = c.used;
        record.levelDaysAllowed[3] = c.allowed;
        EXPECT_FLOAT_EQ(CTabTasks::RivalRatio(record, 3), c.ratio) << c.used << "/" << c.allowed;
    }
    EXPECT_EQ(CTabTasks::RivalRatio(Data(), 21), 0.0f);
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level20-day237.vlm"));
    const int level = Data().level;
    const float share = static_cast<float>(Data().levelDaysUsed[level]) / Data().levelDaysAllowed[level];
    ASSERT_GT(share, 0.0f);
    ASSERT_LT(share, 1.0f);
    Open();
    for (int i = 0; i < 20; ++i) Net().Update(0.02f, nullptr);
    EXPECT_NEAR(Tasks().RivalBar()->GetProgress(), share * Tasks().RivalBar()->m_maximum, 1e-3f);
    EXPECT_GT(Tasks().RivalBar()->m_maximum, 0.0f);
    // A night later the bar has moved on by one day.
    PassNight();
    for (int i = 0; i < 20; ++i) Net().Update(0.02f, nullptr);
    EXPECT_NEAR(Tasks().RivalBar()->GetProgress(),
                (share + 1.0f / Data().levelDaysAllowed[level]) * Tasks().RivalBar()->m_maximum, 1e-3f);
}

// Past the last level (her save after the last level was won), her bar stands full, the rival's at the
// last level's days, and nothing is decided although the rival's bar is full.
TEST_F(SocialTest, PastTheLastLevelTheBarsStandAndNothingIsDecided) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level21.vlm"));
    ASSERT_GT(Data().level, CTabTasks::kLastLevel);
    const float share = std::min(1.0f, static_cast<float>(Data().levelDaysUsed[CTabTasks::kLastLevel]) /
                                           Data().levelDaysAllowed[CTabTasks::kLastLevel]);
    ASSERT_GT(share, 0.0f);
    Open();
    Frames(40);
    const CBar& your = *Tasks().YourBar();
    EXPECT_EQ(your.GetProgress(), your.m_maximum);
    EXPECT_NEAR(Tasks().RivalBar()->GetProgress(), share * Tasks().RivalBar()->m_maximum, 1e-3f);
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
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level20-day254.vlm"));   // the days have run out
    ASSERT_LT(Data().taskBar, 1.0f);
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
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level11-day096.vlm"));   // her tasks done, a day to spare
    ASSERT_EQ(Data().taskBar, 1.0f);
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
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level20-day237.vlm"));   // two tasks of three, days to spare
    ASSERT_LT(Data().taskBar, 1.0f);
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
