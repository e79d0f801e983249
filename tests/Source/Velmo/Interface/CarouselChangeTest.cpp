// SPDX-License-Identifier: GPL-3.0-or-later
// Cards that become qualified: queued, shown last reported first, each lit with
// a firework; the queue also drains when the firework effect is missing.
#include "CarouselFixture.h"

namespace carousel_test {
namespace {

class CarouselChangeTest : public CarouselTest {
protected:
    // Nine offers; cards 2 and 6 need a flag the player gets later.
    CCarousel& QualifyTwoCards()
    {
        for (int i = 0; i < 9; ++i)
            AddArticle(L"Offer " + std::to_wstring(i), L"$10",
                       (i == 2 || i == 6) ? std::vector<std::wstring>{L"ExpertWaiter"} : std::vector<std::wstring>{});
        CCarousel& c = MakeCarousel(9);
        MeetOnly({});
        for (CTicket* t : c.Tickets()) t->UpdateRequirementState(0);
        c.Update(0.0f, nullptr);
        MeetOnly({L"ExpertWaiter"});
        c.Tickets()[2]->UpdateRequirementState(0);
        c.Tickets()[6]->UpdateRequirementState(0);
        return c;
    }
    // Calls Update with no cursor until the card's change is shown; the number of calls.
    int CallsUntilShown(CCarousel& c, int card, int limit = 5000)
    {
        for (int n = 1; n <= limit; ++n) {
            c.Update(0.02f, nullptr);
            if (!c.Tickets()[card]->m_newlyQualified) return n;
        }
        return -1;
    }
};

TEST_F(CarouselChangeTest, ChangesAreShownLastReportedFirstEachWithAFirework)
{
    CCarousel& c = QualifyTwoCards();
    ASSERT_EQ(c.m_changed, (std::vector<int>{2, 6}));
    ClearSounds();
    // The first change is taken after 100 calls and the row scrolls to it.
    for (int i = 0; i < 100; ++i) c.Update(0.0f, nullptr);
    EXPECT_EQ(c.m_changeShowing, 0);
    c.Update(0.0f, nullptr);
    EXPECT_EQ(c.m_changeShowing, 1);
    EXPECT_EQ(c.m_selection, 6);
    EXPECT_EQ(c.m_mode, CCarousel::kShowChange);

    ASSERT_GT(CallsUntilShown(c, 6), 0);
    CTicket* six = c.Tickets()[6];
    EXPECT_EQ(six->m_state, CTicket::kAvailable);
    EXPECT_NE(six->m_firework, nullptr);
    EXPECT_EQ(Played("Vm_Salyut"), 1u);
    EXPECT_EQ(c.m_changeShowing, 0);
    EXPECT_EQ(c.m_mode, CCarousel::kShowChange);   // another change waits
    EXPECT_EQ(c.Tickets()[2]->m_state, CTicket::kUnqualified);

    // The second is taken 180 calls later.
    for (int i = 0; i < 180; ++i) {
        c.Update(0.0f, nullptr);
        ASSERT_EQ(c.m_selection, 6) << i;
    }
    c.Update(0.0f, nullptr);
    EXPECT_EQ(c.m_selection, 2);
    ASSERT_GT(CallsUntilShown(c, 2), 0);
    EXPECT_EQ(c.Tickets()[2]->m_state, CTicket::kAvailable);
    EXPECT_EQ(Played("Vm_Salyut"), 2u);
    EXPECT_EQ(c.m_mode, CCarousel::kGoToSelection);
    EXPECT_FALSE(c.IsChangeQueued());
    EXPECT_NEAR(c.Coordinate(2), 0.0f, 10.0f);
}

TEST_F(CarouselChangeTest, WithoutTheFireworkEffectTheQueueStillDrains)
{
    g_ModuleEffects[kFxProsto2] = nullptr;
    CCarousel& c = QualifyTwoCards();
    ClearSounds();
    ASSERT_GT(CallsUntilShown(c, 6), 0);
    EXPECT_EQ(c.m_changeShowing, 0);
    ASSERT_GT(CallsUntilShown(c, 2), 0);
    for (int card : {2, 6}) {
        EXPECT_EQ(c.Tickets()[card]->m_state, CTicket::kAvailable);
        EXPECT_EQ(c.Tickets()[card]->m_firework, nullptr);
    }
    EXPECT_EQ(Played("Vm_Salyut"), 0u);
    EXPECT_FALSE(c.IsChangeQueued());
    EXPECT_EQ(c.m_mode, CCarousel::kGoToSelection);

    // Input works again once the queue is empty.
    Frame();
    MoveToPoint(c.Tickets()[c.Nearest()]->m_position.x, kRow);
    Frame();
    Button(true);
    Frame();
    EXPECT_EQ(c.m_dragging, 1);
}

TEST_F(CarouselChangeTest, ACardReportedTwiceOrClickedFirstDoesNotLockTheRow)
{
    CCarousel& c = QualifyTwoCards();
    c.NotifyTicketChanged(6);   // reported again
    c.NotifyTicketChanged(40);  // a number no card has
    ASSERT_GT(CallsUntilShown(c, 6), 0);
    for (int i = 0; i < 3000 && c.IsChangeQueued(); ++i) c.Update(0.02f, nullptr);
    EXPECT_FALSE(c.IsChangeQueued());
    for (int i = 0; i < 400; ++i) c.Update(0.02f, nullptr);
    EXPECT_EQ(c.m_changeShowing, 0);
    EXPECT_NE(c.m_mode, CCarousel::kShowChange);
    EXPECT_EQ(c.Tickets()[2]->m_state, CTicket::kAvailable);
}

} // namespace
} // namespace carousel_test
