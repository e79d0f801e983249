// SPDX-License-Identifier: GPL-3.0-or-later
// The row under a scripted mouse: clicks, drags, stray releases and hints.
#include "CarouselFixture.h"

namespace carousel_test {
namespace {

TEST_F(CarouselTest, ClickBringsTheCardToTheMiddleWithItsSound)
{
    CCarousel& c = MakeCarousel(9);
    items[6]->m_clickSound = L"Kartochka";
    Frame();
    const float x6 = c.Tickets()[6]->m_position.x;
    // Card 6 sits right of the middle after one frame, so the click has to move the row.
    ASSERT_GT(x6, 200.0f);
    MoveToPoint(x6, kRow);
    Frame();
    Button(true);
    Frame();
    EXPECT_EQ(c.m_selection, 6);
    // The press selects the card under the cursor and starts a drag; only a release without
    // movement turns it into a click.
    EXPECT_EQ(c.m_dragging, 1);
    Button(false);
    Frame();
    EXPECT_EQ(c.m_dragging, 0);
    EXPECT_EQ(c.m_mode, CCarousel::kGoToSelection);
    EXPECT_EQ(Played("Kartochka"), 1u);
    // 400 frames of 0.02 s leave the row time to settle with card 6 at coordinate 0.
    Frames(400);
    EXPECT_EQ(c.Nearest(), 6);
    EXPECT_NEAR(c.Coordinate(6), 0.0f, 1.0f);
    EXPECT_EQ(c.m_current, 6);
}

TEST_F(CarouselTest, DragMovesTheRowAndClearsTheSelection)
{
    CCarousel& c = MakeCarousel(9);
    Frame();
    MoveToPoint(0.0f, kRow);
    Frame();
    Button(true);
    Frame();
    ASSERT_EQ(c.m_selection, 4);
    for (int k = 1; k <= 10; ++k) {
        // Steps of 12 pixels, 120 in all, are enough to count as a drag rather than a click.
        MoveToPoint(12.0f * k, kRow);
        Frame();
    }
    EXPECT_GT(c.Tickets()[4]->m_position.x, 30.0f);   // the row follows the cursor
    Button(false);
    Frame();
    EXPECT_EQ(c.m_dragging, 0);
    EXPECT_EQ(c.m_selection, -1);   // a drag is no click
    EXPECT_EQ(c.m_mode, CCarousel::kFree);
}

TEST_F(CarouselTest, ReleaseAwayFromAnyPressedCardDoesNotActOnAnOldSelection)
{
    CCarousel& c = MakeCarousel(9);
    Frame();
    c.m_selection = 2;   // left from earlier
    MoveToPoint(0.0f, 250.0f);   // above the row
    Frame();
    Button(true);
    Frame();
    Button(false);
    Frame();
    EXPECT_EQ(c.m_dragging, 0);
    EXPECT_EQ(c.m_mode, CCarousel::kFree);
    // With the old selection ignored, the row stays on the middle card 4.
    EXPECT_EQ(c.Nearest(), 4);
}

TEST_F(CarouselTest, QueuedChangeBlocksPresses)
{
    CCarousel& c = MakeCarousel(9);
    Frame();
    // A queued change for card 1 makes a press on the middle card do nothing: there is no drag and
    // no selection.
    c.NotifyTicketChanged(1);
    MoveToPoint(0.0f, kRow);
    Frame();
    Button(true);
    Frame();
    EXPECT_EQ(c.m_dragging, 0);
    EXPECT_EQ(c.m_selection, -1);
}

TEST_F(CarouselTest, HoveringACardShowsItsHintAndLeavingHidesIt)
{
    CCarousel& c = MakeCarousel(9);
    Frame();
    MoveToPoint(0.0f, kRow);
    Frame();
    EXPECT_EQ(c.m_hoveredRank, 8);   // the middle card is drawn last
    EXPECT_EQ(hint->m_shown, 1);
    EXPECT_FALSE(hint->Lines().empty());
    // The carousel gives the hint a width limit of 300.
    EXPECT_FLOAT_EQ(hint->m_maxWidth, 300.0f);
    EXPECT_EQ(c.Tickets()[4]->m_look, CTicket::kLookSelected);
    MoveToPoint(0.0f, 300.0f);
    Frame();
    EXPECT_EQ(c.m_hoveredRank, -1);
    // Leaving the row starts hiding the hint and returns the middle card to its normal look.
    EXPECT_EQ(hint->m_hiding, 1);
    EXPECT_EQ(c.Tickets()[4]->m_look, CTicket::kLookNormal);
}

} // namespace
} // namespace carousel_test
