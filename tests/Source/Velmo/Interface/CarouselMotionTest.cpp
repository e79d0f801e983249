// SPDX-License-Identifier: GPL-3.0-or-later
// The row's path, scale, draw order, bounds and motion reset.
#include <cmath>

#include "CarouselFixture.h"

namespace carousel_test {
namespace {

TEST(CarouselPath, BezierMeetsItsEndsAndMiddle)
{
    const float path[6] = {-300.0f, -200.0f, -200.0f, 200.0f, 200.0f, 300.0f};
    EXPECT_FLOAT_EQ(CCarousel::Bezier(0.0f, path), -300.0f);
    EXPECT_FLOAT_EQ(CCarousel::Bezier(1.0f, path), 300.0f);
    EXPECT_NEAR(CCarousel::Bezier(0.5f, path), 0.0f, 1e-4f);
    const float scale[6] = {0.7f, 0.8f, 1.2f, 1.2f, 0.8f, 0.7f};
    EXPECT_NEAR(CCarousel::Bezier(0.5f, scale), 33.4f / 32.0f, 1e-5f);   // capped to 1.0 on the cards
    // Symmetric control values give a symmetric path.
    EXPECT_NEAR(CCarousel::Bezier(0.2f, path), -CCarousel::Bezier(0.8f, path), 1e-3f);
}

TEST_F(CarouselTest, NineCardsSpreadFromEndToEnd)
{
    CCarousel& c = MakeCarousel(9);
    c.Update(0.0f, nullptr);
    auto& t = c.Tickets();
    EXPECT_NEAR(t[4]->m_position.x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t[4]->m_labelUp->GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(t[0]->m_position.x, -300.0f);   // t clamped to 0
    EXPECT_FLOAT_EQ(t[8]->m_position.x, 300.0f);    // t clamped to 1
    EXPECT_FLOAT_EQ(t[1]->m_position.x, -300.0f);
    EXPECT_FLOAT_EQ(t[7]->m_position.x, 300.0f);
    EXPECT_FLOAT_EQ(t[0]->Background(0, 0)->GetScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(t[8]->Background(0, 0)->GetScaleZ(), 0.7f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(t[i]->m_position.z, kRow);
        // Cards 0, 1 and 7, 8 lie past the path's ends and pile up there.
        if (i >= 2 && i <= 7) {
            EXPECT_GT(t[i]->m_position.x, t[i - 1]->m_position.x);
        }
    }
    EXPECT_EQ(c.Nearest(), 4);
    // Outer cards first, the middle one last.
    EXPECT_EQ(c.m_drawOrder, (std::vector<int>{0, 1, 2, 3, 8, 7, 6, 5, 4}));
}

TEST_F(CarouselTest, PhaseStaysWithinTheRowAndBouncesAtItsEnds)
{
    CCarousel& c = MakeCarousel(9);
    const float upper = 0.5f + 4 * 0.1765f, lower = 0.5f - 4 * 0.1765f;
    for (float push : {-40.0f, 40.0f}) {
        c.m_phase = 0.5f;
        c.m_velocity = push;   // far more than the row holds
        c.m_mode = CCarousel::kSettle;
        c.m_selection = -1;
        float extreme = 0.5f;
        for (int i = 0; i < 200; ++i) {
            c.Update(0.005f, nullptr);
            extreme = push < 0 ? std::max(extreme, c.m_phase) : std::min(extreme, c.m_phase);
            EXPECT_LE(c.m_phase, upper + 1e-6f);
            EXPECT_GE(c.m_phase, lower - 1e-6f);
        }
        EXPECT_FLOAT_EQ(extreme, push < 0 ? upper : lower);
    }
    // The bounce reverses the velocity at a tenth of its size.
    c.m_phase = upper;
    c.m_accumulator = 0.0f;
    c.m_velocity = -10.0f;
    c.m_mode = CCarousel::kSettle;
    c.Update(0.006f, nullptr);
    EXPECT_FLOAT_EQ(c.m_phase, upper);
    EXPECT_NEAR(c.m_velocity, 0.1f * 10.0f * (1.0f - 1.5f * 0.005f), 1e-5f);
    EXPECT_FLOAT_EQ(c.m_prevVelocity, c.m_velocity);
}

TEST_F(CarouselTest, SingleCardKeepsThePhaseAtTheMiddle)
{
    CCarousel& c = MakeCarousel(1);
    c.m_velocity = 3.0f;
    for (int i = 0; i < 50; ++i) {
        c.Update(0.02f, nullptr);
        EXPECT_FLOAT_EQ(c.m_phase, 0.5f);
    }
    EXPECT_NEAR(c.Tickets()[0]->m_position.x, 0.0f, 1e-3f);
}

TEST_F(CarouselTest, ResetMotionAtTheCityHallStartsPastTheEndAndSpringsBack)
{
    SCarouselOwner owner;
    owner.placeType = 4;
    CCarousel& c = MakeCarousel(5, &owner);
    c.m_mode = CCarousel::kGoToSelection;
    c.m_selection = 2;
    c.ResetMotion();
    EXPECT_FLOAT_EQ(c.m_phase, 4.0f);
    EXPECT_EQ(c.m_mode, CCarousel::kFree);
    EXPECT_EQ(c.m_selection, -1);
    c.Update(0.006f, nullptr);   // one motion step
    EXPECT_FLOAT_EQ(c.m_phase, 0.5f + 2 * 0.1765f);

    owner.placeType = 9;
    c.ResetMotion();
    EXPECT_FLOAT_EQ(c.m_phase, 0.5f);
}

TEST_F(CarouselTest, FreeRowSettlesOnTheNearestCard)
{
    CCarousel& c = MakeCarousel(7);
    c.m_phase = 0.5f + 0.6f * 0.1765f;   // between two cards
    c.Update(0.0f, nullptr);
    for (int i = 0; i < 1500; ++i) c.Update(0.02f, nullptr);
    const int n = c.Nearest();
    EXPECT_NEAR(c.Coordinate(n), 0.0f, 2.0f);
    EXPECT_EQ(c.m_current, n);
}

// Toward the row's ends the cards lie on one another, each nearer the middle over the
// outer side of the next: the titles are drawn after every card, so that none is cut.
TEST_F(CarouselTest, NoCardCoversTheTitleOfANeighbour)
{
    for (int i = 0; i < 7; ++i) AddArticle(L"Electronics salesman", L"$33");
    CCarousel& c = MakeCarousel(7);
    c.Update(0.0f, nullptr);
    const int mid = c.Nearest();
    ASSERT_EQ(mid, 3);
    // The case at hand: the third card out lies over the left end of the fourth card's title.
    const CTicket* inner = c.Tickets()[5];
    CTicket* outer = c.Tickets()[6];
    qelmath::Vec3 lo, hi;
    inner->CurrentBackground()->GetAABBox(lo, hi, 1);
    float title[8];
    outer->m_labelUp->GetTextRect(title);
    ASSERT_GT(hi.x + 512.0f, title[0]) << "the cards do not overlap the title here";
    // A frame without the titles, then with them: the cards' draws come first and alike.
    auto frame = [&](int titles) {
        for (CTicket* t : c.Tickets()) t->m_labelUp->SetVisible(titles);
        dev->ClearRecords();
        c.ScrollCards();
        std::vector<std::vector<uint8_t>> draws;
        for (const auto& d : dev->Draws()) draws.push_back(d.vertexBytes);
        return draws;
    };
    const auto cards = frame(0);
    const auto all = frame(1);
    ASSERT_GT(all.size(), cards.size()) << "the titles are drawn";
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(all[i], cards[i]) << "draw " << i << " is a title's";
}

TEST_F(CarouselTest, DrawingLeavesOutAFourthCardPiledOnTheThirdAndPlaysTheCardSoundOnChange)
{
    CCarousel& c = MakeCarousel(11);
    c.Update(0.0f, nullptr);
    ClearSounds();
    // The cards are alike, so n cards cost n times the draws of one. The middle
    // card of eleven has five on each side; the fourth out lies on the third at
    // the path's end, so three each side are drawn.
    int before = dev->DrawCount();
    c.Tickets()[c.Nearest()]->RenderBody();
    c.Tickets()[c.Nearest()]->RenderTitle();
    const int oneCard = dev->DrawCount() - before;
    ASSERT_GT(oneCard, 0);
    before = dev->DrawCount();
    c.ScrollCards();
    ASSERT_EQ(c.Nearest(), 5);
    ASSERT_LE(std::fabs(c.Coordinate(1) - c.Coordinate(2)), 1.0f);
    EXPECT_EQ(dev->DrawCount() - before, 7 * oneCard);
    EXPECT_EQ(Played("Prok_Kartochki"), 1u);
    c.ScrollCards();
    EXPECT_EQ(Played("Prok_Kartochki"), 1u);   // same card in the middle
    c.m_phase -= 0.1765f;
    c.Update(0.0f, nullptr);
    c.ScrollCards();
    EXPECT_EQ(Played("Prok_Kartochki"), 2u);
    // Bars rise toward the middle of the row.
    CTicket* middle = c.Tickets()[c.Nearest()];
    CTicket* edge = c.Tickets()[0];
    EXPECT_GT(middle->m_bar->m_background->GetPosition3D().y, edge->m_bar->m_background->GetPosition3D().y);
}

} // namespace
} // namespace carousel_test
