// SPDX-License-Identifier: GPL-3.0-or-later
// The shift that makes the character an expert in a career card's job: when
// the shift window closes (back to the work popup, or at the office) the
// social network counts the card and opens on its career tab, closing the
// place through the screen curtain; other shifts leave the way out as it was.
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
        Data().careerChapters[0] = 0;
    }
    void TearDown() override {
        std::fill(std::begin(g_blind->m_slots), std::end(g_blind->m_slots), nullptr);
        delete g_pPacebook;
        g_pPacebook = nullptr;
        WorkTest::TearDown();
    }
    // The job one shift short of expert; the tailor's is the fashion branch's first card.
    void OneShiftShortIn(const wchar_t* expertJob) {
        Data().jobRequirement = CVelmo::GetRequirementId(expertJob);
        Data().jobExperience[Data().currentJob] = 90.0f;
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
    CCareerCard& TailorCard() { return g_pPacebook->CareerTab()->Card(0, 3); }
};

TEST_F(CareerShiftTest, BackAtThePopupTheCardCountsAndTheNetworkOpensOnTheCareerTab) {
    OneShiftShortIn(L"ExpertTailor");
    g_pPacebook->SelectTab(CPacebook::kTabTasks);
    WorkTheLastShiftAndGoBack();
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_EQ(TailorCard().m_done, 1);
    EXPECT_FLOAT_EQ(Trophy(25), 100.0f);
    EXPECT_EQ(g_blind->m_active, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], &owner.place) << "the place closes";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr);
    EXPECT_EQ(g_pPacebook->GetCurrentTab(), CPacebook::kTabCareer);
}

TEST_F(CareerShiftTest, AtTheOfficeTheNetworkOpensInsteadOfTheMap) {
    owner.type = CWorkingWin::kOfficeType;
    OneShiftShortIn(L"ExpertTailor");
    WorkTheLastShiftAndGoBack();
    EXPECT_EQ(TailorCard().m_done, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], &owner.place);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr) << "not the map as well";
    EXPECT_FALSE(working->GetVisible());
    EXPECT_EQ(working->IsClosing(), 0) << "the next office visit starts afresh";
    EXPECT_TRUE(owner.calls.empty());
}

// Expert in a job no card names: the popup asks again and nothing opens. A card reached
// under a busy curtain is not taken as reached: the next check, with the curtain idle, opens
// the network for it.
TEST_F(CareerShiftTest, OtherShiftsAndABusyCurtainOpenNothing) {
    OneShiftShortIn(L"ExpertJanitorShowroom");
    WorkTheLastShiftAndGoBack();
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_EQ(g_blind->m_active, 0);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);

    popup->SetVisible(0);
    popup->Update(0.02f, cursor.get());
    OneShiftShortIn(L"ExpertTailor");
    g_blind->m_alpha = 0.4f;   // another screen change is running
    WorkTheLastShiftAndGoBack();
    EXPECT_EQ(TailorCard().m_done, 0) << "taken as reached while the network could not open";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);
    g_blind->m_alpha = 0.0f;
    EXPECT_TRUE(g_pPacebook->OnJobChanged(nullptr));
    EXPECT_EQ(TailorCard().m_done, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook) << "the network opens for it at the next check";
}

} // namespace
} // namespace work_test
