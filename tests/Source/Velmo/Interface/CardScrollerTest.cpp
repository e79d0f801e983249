// SPDX-License-Identifier: GPL-3.0-or-later
// The card scroller: start position, layout along the path, click, drag and
// fling (with no, one and many cards), stepping, insertion and removal.
#include "ScrollerFixture.h"

namespace cwtest {

TEST(CardScrollerStart, PositionPutsAMiddleCardInFront) {
    // t puts the card at index count/2 in front, where the step between positions is 1/(count −
    // 1). For 4 positions that gives 2 × 1/3 = 0.5 + 0.5/3. One position sits at 0.5, and none at
    // 0.
    struct { int count; float t; } cases[] = {{0, 0.0f}, {1, 0.5f}, {2, 1.0f}, {3, 0.5f}, {4, 0.5f + 0.5f / 3}, {5, 0.5f}};
    for (const auto& c : cases) {
        // The second argument sets the number of positions. No cards are added yet.
        CCardScroller s(nullptr, c.count);
        EXPECT_FLOAT_EQ(s.GetT(), c.t) << c.count;
        EXPECT_EQ(s.GetPositionCount(), c.count);
        EXPECT_EQ(s.GetCardCount(), 0);
    }
}

TEST(CardScrollerStart, NothingIsHoveredAndCardsFollowBeforeTheOwnerSetsAnything) {
    CCardScroller s(nullptr, 3);
    EXPECT_EQ(s.GetHoveredIndex(), -1);
    EXPECT_EQ(s.GetCurrentIndex(), -1);
    EXPECT_EQ(s.GetPressedIndex(), -1);
    EXPECT_FLOAT_EQ(s.GetFollow(), 16.0f);
    EXPECT_FLOAT_EQ(s.GetDeceleration(), 0.15f);
    EXPECT_FLOAT_EQ(s.GetSpacing(), 0.1f);
    EXPECT_FLOAT_EQ(s.GetSpring(), 0.01f);
    EXPECT_EQ(s.GetAxis(), CCardScroller::kAxisX);
}

// A row built anew: a used scroller (cards, path, a click made, values tuned) is back to the start.
TEST_F(ScrollerTest, InitPutsAUsedRowBackToItsStart) {
    Build(5);
    int clicked = 0;
    // A click handler, a path, an offset, a follow rate and an axis are all set, so Init has
    // something to undo.
    scroller->SetClickCallback([&clicked](int) { ++clicked; });
    scroller->SetOffset(3, 4, 5);
    scroller->SetFollow(150.0f);
    scroller->SetAxis(CCardScroller::kAxisZ);
    Settle();
    scroller->SelectCard(0);
    ASSERT_NE(scroller->GetSpeed(), 0.0f);
    // Init on a used scroller drops the cards and the path, and restores the speed, current card,
    // follow rate, axis and offset to their defaults.
    scroller->Init(core.get(), 4);
    EXPECT_EQ(scroller->GetCardCount(), 0);
    EXPECT_EQ(scroller->GetPositionCount(), 4);
    EXPECT_EQ(scroller->GetMainCurve(), nullptr);
    EXPECT_FLOAT_EQ(scroller->GetT(), 0.5f + 0.5f / 3);
    EXPECT_EQ(scroller->GetSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(scroller->GetDeceleration(), 0.15f);
    EXPECT_EQ(scroller->GetCurrentIndex(), -1);
    EXPECT_FLOAT_EQ(scroller->GetFollow(), 16.0f);
    EXPECT_EQ(scroller->GetAxis(), CCardScroller::kAxisX);
    EXPECT_EQ(scroller->GetOffset().x, 0.0f);
    EXPECT_FLOAT_EQ(scroller->GetCurrentPos(3).z, -400.0f);
    // The old click handler is gone: a click on a card of the new row calls nothing.
    scroller->SetMainCurve(new CCurveMan(1.0f, {{-400, 0, 0}, {0, 800, 0}, {400, 0, 0}}));
    for (int i = 0; i < 4; ++i) scroller->AppendCardObject(cards[static_cast<size_t>(i)].get());
    Settle();
    const auto front = scroller->GetCard(scroller->GetCurrentIndex())->GetPosition3D();
    MoveTo(front.x, front.z);
    Frame();
    Button(true);
    Frame();
    ASSERT_EQ(scroller->GetTouched(), 1) << "the press found a card";
    Button(false);
    Frame();
    EXPECT_EQ(clicked, 0);
}

TEST_F(ScrollerTest, WithoutAPathNothingMoves) {
    Build(3);
    // With no path, updates leave the cards where they are and choose no current card.
    scroller->SetMainCurve(nullptr);
    const auto before = CardX(0);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(CardX(0), before);
    EXPECT_EQ(scroller->GetCurrentIndex(), -1);
}

TEST_F(ScrollerTest, CardsSettleOnThePathWithTheMiddleInFront) {
    Build(5);
    Settle();
    const float xs[] = {-400, -200, 0, 200, 400};
    // With five cards on this path they sit 200 apart, from −400 to 400. Card 2 is at x 0, is
    // current, and comes last in GetOrder.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(CardX(i), xs[i], 0.5f) << i;
    EXPECT_EQ(scroller->GetCurrentIndex(), 2);
    EXPECT_EQ(scroller->GetOrder().back(), 2);
    EXPECT_EQ(scroller->GetHoveredIndex(), -1);
}

// A follow rate that would carry a card past its place in one frame (the wardrobe's 150 at
// 50 frames a second) puts it on its place instead of swinging ever wider about it.
TEST_F(ScrollerTest, AFollowRatePastOneFrameLandsOnThePlace) {
    Build(5);
    scroller->SetFollow(150.0f);
    // Thirty frames without Settle are enough to land at follow 150.
    for (int i = 0; i < 30; ++i) Frame();
    const float xs[] = {-400, -200, 0, 200, 400};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(CardX(i), xs[i], 0.5f) << i;
}

TEST_F(ScrollerTest, ScaleCurveSetsBothScalesClampedToOne) {
    Build(5);
    scroller->SetScaleCurveA(new CCurveMan(1.0f, {{0.45f, 0, 0}, {1.7f, 0, 0}, {0.45f, 0, 0}}));
    Settle();
    EXPECT_FLOAT_EQ(cards[2]->GetScaleX(), 1.0f);      // 1.075 at the middle, clamped
    EXPECT_FLOAT_EQ(cards[0]->GetScaleZ(), 0.45f);
    // A single curve value drives both scales, so X and Z always match.
    EXPECT_FLOAT_EQ(cards[0]->GetScaleX(), cards[0]->GetScaleZ());
}

TEST_F(ScrollerTest, ClickGlidesTheCardToTheFrontAndCallsBack) {
    Build(5);
    Settle();
    std::vector<int> clicked;
    scroller->SetClickCallback([&](int i) { clicked.push_back(i); });
    // x 200 is card 3 once the row has settled.
    MoveTo(200, 0);
    Frame();
    EXPECT_EQ(scroller->GetHoveredIndex(), 3);
    Button(true);
    Frame();
    EXPECT_EQ(scroller->GetPressedIndex(), 3);
    EXPECT_EQ(scroller->GetTouched(), 1);
    Button(false);
    Frame();
    ASSERT_EQ(clicked, std::vector<int>{3});
    // A click sets a deceleration of 0.75 and a positive speed, so the row glides.
    EXPECT_FLOAT_EQ(scroller->GetDeceleration(), 0.75f);
    EXPECT_GT(scroller->GetSpeed(), 0.0f);
    Settle();
    // With five cards the step is 1/4, so card 3 in front means t = 3 × 0.25 = 0.75.
    EXPECT_NEAR(scroller->GetT(), 0.75f, 1e-3f);   // card 3 on the middle of the path
    EXPECT_EQ(scroller->GetCurrentIndex(), 3);
    EXPECT_NEAR(CardX(3), 0.0f, 1.0f);
}

// A row that opens on a chosen card stands on it from the first frame and takes a step at once.
TEST_F(ScrollerTest, ShowCardStandsOnTheCardAtOnceAndAStepIsTakenRightAway) {
    for (int i : {0, 1, 3, 4}) {
        SCOPED_TRACE(i);
        Build(5);
        scroller->SetFollow(150.0f);
        // Cards 0, 1, 3 and 4 are checked. Card 2 is already in front by default.
        scroller->ShowCard(i);
        Frame();   // the cards come onto the path
        Frame();
        EXPECT_EQ(scroller->GetCurrentIndex(), i);
        EXPECT_FLOAT_EQ(scroller->GetSpeed(), 0.0f);
        EXPECT_NEAR(CardX(i), 0.0f, 0.5f) << "in front";
        const float t = scroller->GetT();
        // StepForward lowers t and does nothing at the first card, so card 0 steps back instead.
        if (i > 0) scroller->StepForward(2.5f);
        else scroller->StepBack(2.5f);
        EXPECT_NE(scroller->GetSpeed(), 0.0f) << "the step is taken";
        Settle();
        EXPECT_NEAR(std::fabs(scroller->GetT() - t), 0.25f, 1e-3f) << "one card on";
        // The scroller and cards are dropped so that the next Build starts fresh.
        scroller.reset();
        cards.clear();
    }
}

TEST_F(ScrollerTest, APressOffEveryCardDoesNothing) {
    Build(5);
    Settle();
    const float t = scroller->GetT();
    // This drag starts where no card is, so nothing is pressed and t stays put.
    Drag(-100, -300, 300);
    EXPECT_EQ(scroller->GetPressedIndex(), -1);
    EXPECT_EQ(scroller->GetTouched(), 0);
    EXPECT_FLOAT_EQ(scroller->GetT(), t);
}

TEST_F(ScrollerTest, DragMovesTheRowAndTheFlingStopsOnACard) {
    Build(9);
    Settle();
    const float t0 = scroller->GetT();
    Drag(0, -120);
    EXPECT_EQ(scroller->GetPressedIndex(), -1);
    // The deceleration is chosen so that the coast ends on a card stop.
    const float v = scroller->GetSpeed(), a = scroller->GetDeceleration();
    ASSERT_GT(v, 0.0f);
    // Under constant deceleration a, speed v coasts a further v²/(2a). The test checks that this
    // stop lands on a whole number of card steps.
    const float stop = scroller->GetT() + v * v / (2.0f * a);
    const float k = scroller->Step();
    EXPECT_NEAR(stop / k, std::round(stop / k), 2e-3f);
    Settle();
    EXPECT_GT(scroller->GetT(), t0);   // dragged left: later cards come forward
    EXPECT_LE(scroller->GetT(), 1.0f);
    EXPECT_LT(OffStop(), 2e-3f);
    EXPECT_TRUE(AllFinite());
}

TEST_F(ScrollerTest, FlingSpeedIsClampedAndRaised) {
    // The spring scales the fling speed. It is then clamped into the range 0.1 to 0.8, as the two
    // rows show.
    struct { float spring; float drag; float minSpeed, maxSpeed; } cases[] = {
        {1.0f, 150.0f, 0.79f, 0.8f},       // far too fast: cut to 0.8
        {0.00002f, 20.0f, 0.099f, 0.1f},   // a crawl: raised to 0.1
    };
    for (const auto& c : cases) {
        Build(9);
        Settle();
        scroller->SetSpring(c.spring);
        MoveTo(0, 0);
        Frame();
        Button(true);
        Frame();
        MoveTo(-c.drag, 0);
        Frame();
        Button(false);
        // A 1 ms update reads the speed just after release, before the deceleration has taken much
        // off it.
        NextInput(0.001f);
        scroller->Update(0.001f, cursor.get());
        EXPECT_GE(std::fabs(scroller->GetSpeed()), c.minSpeed) << c.spring;
        EXPECT_LE(std::fabs(scroller->GetSpeed()), c.maxSpeed) << c.spring;
        Settle();
        EXPECT_LT(OffStop(), 2e-3f) << c.spring;
        cards.clear();
    }
}

TEST_F(ScrollerTest, AFlingOfOneCardEndsAtRest) {
    Build(1);
    Settle();
    // With one card a fling gives no speed, and t stays put over the later frames.
    Drag(0, -150);
    EXPECT_EQ(scroller->GetSpeed(), 0.0f);
    EXPECT_EQ(scroller->GetCurrentIndex(), 0);
    const float t = scroller->GetT();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(scroller->GetT(), t);
    EXPECT_TRUE(AllFinite());
    EXPECT_NEAR(CardX(0), 0.0f, 0.5f);   // the card stays in view
}

TEST_F(ScrollerTest, AClickOnTheOnlyCardMovesNothing) {
    Build(1);
    Settle();
    Drag(0, 1);
    EXPECT_EQ(scroller->GetSpeed(), 0.0f);
    EXPECT_TRUE(AllFinite());
}

TEST_F(ScrollerTest, AnEmptyRowUpdatesWithoutSoundOrCurrentCard) {
    // With no cards, drags and frames play no sound, keep t at 0, and choose no current or hovered
    // card.
    Build(0);
    const size_t sounds = SamplesPlayed();
    Drag(0, -150);
    Settle();
    EXPECT_EQ(scroller->GetCurrentIndex(), -1);
    EXPECT_EQ(scroller->GetHoveredIndex(), -1);
    EXPECT_FLOAT_EQ(scroller->GetT(), 0.0f);
    EXPECT_EQ(SamplesPlayed(), sounds);
}

TEST_F(ScrollerTest, TheScrollSoundPlaysOncePerNewCurrentCard) {
    Build(5);
    const size_t before = SamplesPlayed();
    Settle();
    // Settling on the first current card plays the sound once.
    EXPECT_EQ(SamplesPlayed(), before + 1);   // the first current card
    scroller->SelectCard(3);
    Settle();
    EXPECT_EQ(scroller->GetCurrentIndex(), 3);
    EXPECT_EQ(SamplesPlayed(), before + 2);
    // Going from card 3 to card 1 passes card 2, so two sounds play.
    scroller->SelectCard(1);   // passes card 2 on the way
    Settle();
    EXPECT_EQ(SamplesPlayed(), before + 4);
}

TEST_F(ScrollerTest, FewerCardsThanPositionsDoNotIndexPastTheList) {
    // Three positions. The current card is the middle one.
    Build(5, 3);
    Settle();
    EXPECT_EQ(scroller->GetPositionCount(), 3);
    EXPECT_EQ(scroller->GetCurrentIndex(), 1);   // the middle of the three
    EXPECT_TRUE(AllFinite());
    EXPECT_NEAR(CardX(1), 0.0f, 0.5f);
}

TEST_F(ScrollerTest, MoreCardsThanPositionsAreAllPlaced) {
    Build(1, 3);
    // With spacing 0.5 and t 0.5, the outer cards sit at the ends of the path, x −400 and 400.
    scroller->SetSpacing(0.5f);
    scroller->SetT(0.5f);
    Settle();
    EXPECT_EQ(scroller->GetPositionCount(), 3);
    EXPECT_NEAR(CardX(0), -400.0f, 0.5f);
    EXPECT_NEAR(CardX(2), 400.0f, 0.5f);
}

TEST_F(ScrollerTest, StepsMoveOneCardOnlyWhenSettled) {
    Build(5);
    Settle();
    scroller->StepForward(1.0f);
    // StepForward gives a negative speed, so t falls by one step, from 0.5 to 0.25.
    EXPECT_LT(scroller->GetSpeed(), 0.0f);
    const float v = scroller->GetSpeed();
    // A step taken while the row is still moving is ignored; the speed stays as it was.
    scroller->StepBack(1.0f);   // still moving: ignored
    EXPECT_FLOAT_EQ(scroller->GetSpeed(), v);
    Settle();
    EXPECT_NEAR(scroller->GetT(), 0.25f, 1e-3f);
    EXPECT_EQ(scroller->GetCurrentIndex(), 1);
    scroller->StepBack(2.0f);
    Settle();
    EXPECT_NEAR(scroller->GetT(), 0.5f, 1e-3f);
    scroller->SetT(0.0f);
    Settle();
    // At t 0 there is no card before the first one, so the step adds no speed.
    scroller->StepForward(1.0f);   // already at the first card
    EXPECT_EQ(scroller->GetSpeed(), 0.0f);
}

// At the game's fixed step the coasting stops within a frame short of the card; the next step must still go on
// to the next card, not only close that gap (the clothes store's arrows, 0.75).
TEST_F(ScrollerTest, StepsInARowAtTheFixedStepEachMoveOneCard) {
    Build(10);
    Settle();
    const int start = scroller->GetCurrentIndex();
    // With ten cards, k is the t step between them.
    const float k = scroller->Step();
    for (int steps = 1; steps <= 3; ++steps) {
        scroller->StepBack(0.75f);
        // At least two frames let the step get moving. The loop then runs until the speed reaches
        // 0, up to a limit of 200 frames.
        for (int i = 0; i < 200 && (i < 2 || scroller->GetSpeed() != 0.0f); ++i) Frame(0.05f);
        for (int i = 0; i < 20; ++i) Frame(0.05f);
        // Each StepBack must move exactly one card, to t = (start + steps) × k.
        EXPECT_NEAR(scroller->GetT(), static_cast<float>(start + steps) * k, 1e-3f) << "step " << steps;
        EXPECT_EQ(scroller->GetCurrentIndex(), start + steps) << "step " << steps;
    }
    scroller->StepForward(0.75f);
    for (int i = 0; i < 200; ++i) Frame(0.05f);
    // One StepForward after three StepBacks leaves the row at start + 2.
    EXPECT_EQ(scroller->GetCurrentIndex(), start + 2);
}

TEST_F(ScrollerTest, StepsWithOneCardDoNothing) {
    Build(1);
    Settle();
    // Neither direction moves a single card.
    scroller->StepForward(1.0f);
    scroller->StepBack(1.0f);
    EXPECT_EQ(scroller->GetSpeed(), 0.0f);
}

TEST_F(ScrollerTest, PositionNeverLeavesItsRange) {
    Build(5);
    Settle();
    // A tiny deceleration keeps the speed alive, so t runs into the ends of its range.
    scroller->SetDeceleration(0.0001f);
    scroller->SetSpeed(5.0f);
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_FLOAT_EQ(scroller->GetT(), 1.0f);
    EXPECT_GT(scroller->GetSpeed(), 0.0f);   // the end stops the row, not its speed
    scroller->SetSpeed(-5.0f);
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_FLOAT_EQ(scroller->GetT(), 0.0f);
}

TEST_F(ScrollerTest, AddCardInsertsBesideTheCurrentCard) {
    // The insertion index depends on the current card: 0 inserts at 1, 4 and 2 insert at that same
    // index, and no current card (−1) inserts at 0.
    struct { int current; int expected; } cases[] = {{0, 1}, {4, 3}, {2, 2}, {-1, 0}};
    for (const auto& c : cases) {
        Build(5);
        scroller->SetCurrentIndex(c.current);
        auto extra = MakeCard();
        extra->SetPosition3D(10, 20, 30);
        EXPECT_EQ(scroller->AddCard(extra.get()), c.expected) << c.current;
        EXPECT_EQ(scroller->GetCard(c.expected), extra.get());
        EXPECT_EQ(scroller->GetPositionCount(), 6);
        // The new card's current position comes from its own 3D position. A null card returns −1
        // and adds nothing.
        EXPECT_EQ(scroller->GetCurrentPos(c.expected), qelmath::Vec3(10, 20, 30));
        EXPECT_EQ(scroller->AddCard(nullptr), -1);
        scroller.reset();
        cards.clear();
    }
}

TEST_F(ScrollerTest, RemoveCardForgetsTheCurrentCardAndIgnoresBadIndices) {
    Build(5);
    Settle();
    ASSERT_EQ(scroller->GetCurrentIndex(), 2);
    // Indices out of range are ignored: the count and the current card stay the same.
    scroller->RemoveCard(5);
    scroller->RemoveCard(-1);
    EXPECT_EQ(scroller->GetCardCount(), 5);
    EXPECT_EQ(scroller->GetCurrentIndex(), 2);
    auto* third = scroller->GetCard(3);
    // Removing the current card shifts the later cards down one and leaves no current card.
    scroller->RemoveCard(2);
    EXPECT_EQ(scroller->GetCardCount(), 4);
    EXPECT_EQ(scroller->GetPositionCount(), 4);
    EXPECT_EQ(scroller->GetCard(2), third);
    EXPECT_EQ(scroller->GetCurrentIndex(), -1);
    scroller->Clear();
    EXPECT_EQ(scroller->GetCardCount(), 0);
    Frame();
    EXPECT_EQ(scroller->GetCurrentIndex(), -1);
}

TEST_F(ScrollerTest, AFlatPathKeepsTheOrderAndTheLastCardIsCurrent) {
    Build(4);
    // A flat two-point path replaces the arched one. GetOrder stays in index order, and the last
    // card, not the middle one, is current.
    scroller->SetMainCurve(new CCurveMan(1.0f, {{-300, 0, 0}, {300, 0, 0}}));
    Settle();
    EXPECT_EQ(scroller->GetOrder(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(scroller->GetCurrentIndex(), 3);
}

TEST_F(ScrollerTest, OnTheZAxisOnlyXDecidesAClick) {
    Build(5);
    scroller->SetAxis(CCardScroller::kAxisZ);
    Settle();
    int clicks = 0;
    scroller->SetClickCallback([&](int) { ++clicks; });
    // The press at y 30 and the release at y −30 share x 200. They still count as one click.
    MoveTo(200, 30);
    Frame();
    Button(true);
    Frame();
    MoveTo(200, -30);
    Frame();
    Button(false);
    Frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace cwtest
