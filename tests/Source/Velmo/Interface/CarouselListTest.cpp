// SPDX-License-Identifier: GPL-3.0-or-later
// The cart list: a click on a card takes its entry and price out of the cart.
#include "CarouselFixture.h"
#include "qelgame/GUILabel.h"

namespace carousel_test {
namespace {

class CarouselListTest : public CarouselTest {
protected:
    void SetUp() override
    {
        CarouselTest::SetUp();
        // The owner holds only raw pointers to the goods vector and this label, so both members
        // must live as long as the carousel built in Cart.
        totalLabel = std::make_unique<qelgame::CGUILabel>(core.get());
        owner.goods = &goods;
        owner.totalLabel = totalLabel.get();
    }
    void TearDown() override
    {
        // g_CartTotal is global, and zeroing it keeps one test's total from showing up in the
        // next.
        g_CartTotal = 0;
        CarouselTest::TearDown();
    }
    // Three chosen goods on the vertical cart path; the cart holds those listed.
    CCarousel& Cart(const std::vector<int>& inCart)
    {
        // The prices sum to 300 + 1200 + 45 = 1545. Taking out good 1 leaves 345, the figure the
        // removal tests expect.
        const int prices[] = {300, 1200, 45};
        for (int i = 0; i < 3; ++i) AddArticle(L"Good " + std::to_wstring(i), L"$" + std::to_wstring(prices[i]));
        // The total is rebuilt from the listed entries only, so Cart({0, 2}) starts at 300 + 45 =
        // 345 while still making three cards.
        g_CartTotal = 0;
        for (int i : inCart) {
            // Each entry carries the article's ItemID, the key that is matched when a card is
            // clicked.
            goods.push_back({15, items[i]->ItemID(), prices[i], 0.0f, 0.0f});
            g_CartTotal += prices[i];
        }
        carousel = std::make_unique<CCarousel>(core.get(), &owner);
        carousel->m_listKind = 1;
        carousel->m_pathStart = -184.0f;   // the store's cart: 300 units centred on -34
        carousel->m_pathEnd = 116.0f;
        carousel->m_spacing = 0.155f;
        // One frame after Load lays the cards out, so tests can read card positions straight away.
        carousel->Load(CCarousel::kCartLayout, ItemPointers(), 0.0f);
        Frame();
        return *carousel;
    }
    // Presses on the card, moves by slide along z, then releases. A slide of 0 is a plain click,
    // while 3 units is past the click distance and removes nothing.
    void ClickCard(int index, float slide = 0.0f)
    {
        const qelmath::Vec3 p = carousel->m_listTickets[index]->m_position;
        MoveToPoint(p.x, p.z);
        Frame();
        Button(true);
        Frame();
        MoveToPoint(p.x, p.z + slide);
        Button(false);
        Frame();
    }

    SCarouselOwner owner;
    std::vector<SCartEntry> goods;
    std::unique_ptr<qelgame::CGUILabel> totalLabel;
};

// Every card sits at x = 0 and z grows with index. The middle card of three lands at -34, the
// centre of the 300-unit path.
TEST_F(CarouselListTest, CardsLieOnTheVerticalPath)
{
    CCarousel& c = Cart({0, 1, 2});
    ASSERT_EQ(c.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c.Tickets()[i]->m_position.x, 0.0f);
    EXPECT_LT(c.Tickets()[0]->m_position.z, c.Tickets()[1]->m_position.z);
    EXPECT_NEAR(c.Tickets()[1]->m_position.z, -34.0f, 1e-3f);
}

// Clicking good 1 takes 1200 off 1545 and writes "345" to the label. It drops the good's entry and
// its card, and card 0 becomes the first ticket.
TEST_F(CarouselListTest, ClickRemovesTheEntryItsPriceAndTheCard)
{
    CCarousel& c = Cart({0, 1, 2});
    ASSERT_EQ(g_CartTotal, 1545);
    CItem* removed = items[1].get();
    ClickCard(1);
    EXPECT_EQ(g_CartTotal, 345);
    EXPECT_EQ(totalLabel->GetText(), L"345");
    ASSERT_EQ(goods.size(), 2u);
    for (const SCartEntry& e : goods) EXPECT_NE(e.itemId, removed->ItemID());
    ASSERT_EQ(c.Count(), 2);
    for (CTicket* t : c.Tickets()) EXPECT_NE(t->m_subject, removed);
    EXPECT_EQ(removed->m_ticket, nullptr);   // the card is gone
    EXPECT_EQ(items[0]->m_ticket, c.Tickets()[0]);
    // Further frames and a redraw must run over the shortened list without the removed ticket.
    Frames(5);   // the row goes on with the cards it has left
    c.ScrollCards();
}

// Good 1 has no entry here, so the total stays 345 and the label is never written, leaving its
// text empty. The card is still taken away.
TEST_F(CarouselListTest, CardWhoseEntryIsNotInTheCartTakesNothingOff)
{
    CCarousel& c = Cart({0, 2});
    ClickCard(1);
    EXPECT_EQ(g_CartTotal, 345);
    EXPECT_EQ(goods.size(), 2u);
    EXPECT_EQ(totalLabel->GetText(), L"");
    EXPECT_EQ(c.Count(), 2);   // the card still goes
    EXPECT_EQ(items[1]->m_ticket, nullptr);
}

TEST_F(CarouselListTest, SlidingPastTheClickDistanceRemovesNothing)
{
    CCarousel& c = Cart({0, 1, 2});
    ClickCard(1, 3.0f);
    EXPECT_EQ(g_CartTotal, 1545);
    EXPECT_EQ(goods.size(), 3u);
    EXPECT_EQ(c.Count(), 3);
}

// An empty cart still loads three cards, so a fourth added by hand makes four. AddItem links the
// item to its ticket, shows its price on the lower label and returns null for a null item.
TEST_F(CarouselListTest, CardsAddedLaterJoinTheList)
{
    CCarousel& c = Cart({});
    AddArticle(L"Lamp", L"$80");
    CTicket* t = c.AddItem(items.back().get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(items.back()->m_ticket, t);
    EXPECT_EQ(t->m_labelDown->GetText(), L"$80");
    EXPECT_EQ(c.AddItem(nullptr), nullptr);
}

} // namespace
} // namespace carousel_test
