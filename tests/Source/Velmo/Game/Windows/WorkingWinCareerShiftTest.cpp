// SPDX-License-Identifier: GPL-3.0-or-later
// The shift that makes the character an expert in a career card's job: when
// the shift window closes (back to the work popup, or at the office) the
// social network counts the card and opens on its career tab, closing the
// place through the screen curtain; other shifts leave the way out as it was.
#include "EscMenu.h"
#include "Pacebook.h"
#include "TabCareer.h"
#include "WorkFixture.h"

namespace work_test {
namespace {

class CareerShiftTest : public WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        g_pPacebook = new CPacebook(core.get());
        g_pPacebook->LoadForm();
        ASSERT_NE(g_pPacebook->CareerTab(), nullptr);
        g_blind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        // Level 10's start: the careers' first chapter, a car salesman's course and charm had, the
        // mechanic's job held.
        StartFrom("playthrough/level10.vlm");
        ASSERT_EQ(Data().careerChapters[0], 0);
    }
    void TearDown() override {
        delete g_pPacebook;
        g_pPacebook = nullptr;
        WorkTest::TearDown();
    }
    // The job taken at its card and its shifts worked in the shift window up to one short of expert;
    // the car salesman's is the business branch's first card, the college guard's is no card's.
    void OneShiftShortIn(int job) {
        TakeJob(job);
        OpenWorkingWin();
        for (int shift = 0; shift < 10 && Experience() < 90.0f; ++shift) Shift();
        ASSERT_FLOAT_EQ(Experience(), 90.0f);
        MakeTimeForAShift();
    }
    // The screen curtain runs until it is idle again (at most 4 s).
    void RunCurtain() {
        for (int i = 0; i < 200 && g_blind->m_active; ++i) g_blind->Update(0.02f);
        ASSERT_EQ(g_blind->m_active, 0);
    }
    // The last shift, then BBack, and the frames until the window has slid out and handed over.
    void WorkTheLastShiftAndGoBack() {
        OpenWorkingWin();
        working->WorkShift();
        ASSERT_FLOAT_EQ(Experience(), 100.0f);
        Click(*working, 400.0f, -320.0f);   // BBack
        Settle(*working);
        if (popup->GetVisible()) Settle(*popup);
    }
    static constexpr int kCarSalesman = 13;
    CCareerCard& SalesmanCard() { return g_pPacebook->CareerTab()->Card(0, 1); }
};

TEST_F(CareerShiftTest, BackAtThePopupTheCardCountsAndTheNetworkOpensOnTheCareerTab) {
    OneShiftShortIn(kCarSalesman);
    g_pPacebook->SelectTab(CPacebook::kTabTasks);
    WorkTheLastShiftAndGoBack();
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_EQ(SalesmanCard().m_done, 1);
    EXPECT_FLOAT_EQ(Trophy(25), 100.0f);
    EXPECT_EQ(g_blind->m_active, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], &owner.place) << "the place closes";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr);
    EXPECT_EQ(g_pPacebook->GetCurrentTab(), CPacebook::kTabCareer);
}

TEST_F(CareerShiftTest, AtTheOfficeTheNetworkOpensInsteadOfTheMap) {
    owner.type = CWorkingWin::kOfficeType;
    OneShiftShortIn(kCarSalesman);
    WorkTheLastShiftAndGoBack();
    EXPECT_EQ(SalesmanCard().m_done, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], &owner.place);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr) << "not the map as well";
    EXPECT_FALSE(working->GetVisible());
    EXPECT_EQ(working->IsClosing(), 0) << "the next office visit starts afresh";
    EXPECT_TRUE(owner.calls.empty());
}

// Expert in a job no card names: the popup asks again and nothing opens. A card reached
// under a busy curtain (she leaves for the main menu as the shift ends) is not taken as
// reached: the popup's next check, with the curtain idle, opens the network for it.
TEST_F(CareerShiftTest, OtherShiftsAndABusyCurtainOpenNothing) {
    OneShiftShortIn(kNewJob);
    WorkTheLastShiftAndGoBack();
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_EQ(g_blind->m_active, 0);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);

    Click(*popup, -140.0f, -100.0f);   // WORK: the popup hands over to the shift window
    Settle(*popup);
    ASSERT_FALSE(popup->GetVisible());
    ASSERT_TRUE(working->GetVisible());
    OneShiftShortIn(kCarSalesman);
    EscBCExit();
    ASSERT_EQ(g_blind->m_active, 1);
    WorkTheLastShiftAndGoBack();
    ASSERT_TRUE(popup->GetVisible());
    EXPECT_EQ(SalesmanCard().m_done, 0) << "taken as reached while the network could not open";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], nullptr);
    RunCurtain();
    popup->Update(0.02f, cursor.get());
    EXPECT_EQ(SalesmanCard().m_done, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook) << "the network opens for it at the next check";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], &owner.place);
}

} // namespace
} // namespace work_test
