// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's widgets on the place screens as the world frame runs and draws
// them, each state reached by the player's actions: a message box drawn only
// while its fade is above nothing and run only at the head of the queue, the
// overlay holding its dimming under a box until OK, the hint panel run and
// drawn only while shown, the job bar drawn only under a job worked, the
// carousel's hint and clicks resting while a newly opened card waits and is
// shown, the closed colour window resting, a scene's clouds wrapping at the
// right edge and its figures holding still between plays.
#include <cmath>
#include <functional>

#include "BuyAppartmentWin.h"
#include "CardScroller.h"
#include "Cloud.h"
#include "ColorObj.h"
#include "DrawnObjects.h"
#include "LocationAnimNode.h"
#include "MaxAnim.h"
#include "PlaceScreenFixture.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelgame/GUIButton.h"
#include "qelgame/TriangleObject3D.h"

namespace places_test {

class PlaceWidgetGates : public PlaceScreen {
protected:
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // The world render of this frame; true when it drew everything `alone` draws.
    bool FrameDraws(const std::function<void()>& alone) {
        const std::vector<rwtest::SDrawKey> frame = rwtest::DrawKeys(Device(), [] { CVelmo::Render(); });
        const std::vector<rwtest::SDrawKey> own = rwtest::DrawKeys(Device(), alone);
        EXPECT_FALSE(own.empty()) << "the widget draws something of its own";
        return rwtest::HoldsDraws(frame, own);
    }
    void Press(bool down) { core->GetInput()->OnMouseButton(0, down); }
    // A row of a table: how the player gets there, and the one thing the row expects there.
    struct SStepRow {
        const char* what;
        std::function<void()> reach;
        int expected;
    };
    // The mouse over an interface point (x right, z up, origin at the centre).
    void MoveToPoint(const qelmath::Vec3& at) {
        core->GetInput()->OnMouseMove(static_cast<int>(at.x + 512.0f), static_cast<int>(384.0f - at.z));
    }
    // Press and release at an interface point, a frame each.
    void ClickAt(const qelmath::Vec3& at) {
        MoveToPoint(at);
        Frame();
        Press(true);
        Frame();
        Press(false);
        Frame();
    }
    // At the stadium, the fitness classes until the last opens the five-sports pass (a change queued).
    CCarousel* OpenTheFiveSportsPass() {
        CPlaceInterface* stadium = Enter(MakePlace(11));
        if (!stadium) return nullptr;
        CCarousel* carousel = stadium->Carousel();
        ShowOffer(carousel, 0);
        for (int i = 0; i < 3 && !carousel->IsChangeQueued(); ++i) {
            Click(stadium->Child(L"BOk"));
            CloseBoxes();
        }
        return carousel->IsChangeQueued() ? carousel : nullptr;
    }
    // The player reads each queued box and presses its OK.
    void CloseBoxes() {
        for (int n = 0; n < 5 && !MessageBoxQueue().empty(); ++n) {
            CMessageBox* box = MessageBoxQueue().front();
            for (int i = 0; i < 100 && box->m_fade < 1.0f; ++i) Frame();
            Click(box->m_ok);
            for (int i = 0; i < 100 && !MessageBoxQueue().empty() && MessageBoxQueue().front() == box; ++i) Frame();
        }
    }
};

// A refusal opened by a click is queued after the boxes had their update: that frame it is not
// drawn; from the next it slides in; OK fades it out, and the frame its fade ends it is not drawn.
TEST_F(PlaceWidgetGates, TheRefusalBoxIsDrawnOnlyWhileItsFadeIsAboveNothing) {
    CPlaceInterface* cafe = Enter(MakePlace(5));
    ASSERT_NE(cafe, nullptr);
    SpendAllBut(0); // an empty purse
    PointAt(cafe->Child(L"BOk"));
    Frame();
    Press(true);
    Frame();
    ASSERT_TRUE(MessageBoxQueue().empty());
    Press(false);
    Frame();
    ASSERT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
    CMessageBox* box = MessageBoxQueue().front();
    ASSERT_NE(box->m_back, nullptr);
    const auto back = [box] { box->m_back->Render(); };

    const SStepRow rows[] = {
        {"the frame the click opened it", [] {}, false},
        {"the frame after", [this] { Frame(); }, true},
        {"fading out after OK",
         [&] {
             for (int i = 0; i < 100 && box->m_fade < 1.0f; ++i) Frame(); // slid in: OK holds still
             Click(box->m_ok);
             ASSERT_EQ(box->m_closing, 1);
             ASSERT_GT(box->m_fade, 0.0f);
         },
         true},
        {"the frame its fade ends",
         [&] {
             for (int i = 0; i < 100 && box->m_fade > 0.0f; ++i) Frame();
             ASSERT_EQ(box->m_fade, 0.0f);
             ASSERT_EQ(MessageBoxQueue().size(), 1u) << "still queued until the next update";
         },
         false},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(FrameDraws(back), row.expected != 0);
    }
    Frame();
    EXPECT_TRUE(MessageBoxQueue().empty());
}

// The hint panel fades and is drawn while shown: not before the player points at anything, while
// the offer in view is pointed at, and no more once the cursor has gone and the panel faded out.
TEST_F(PlaceWidgetGates, TheHintPanelRunsAndIsDrawnOnlyWhileShown) {
    CPlaceInterface* cafe = Enter(MakePlace(5));
    ASSERT_NE(cafe, nullptr);
    const CTicket* offer = cafe->Carousel()->CurrentTicket();
    ASSERT_TRUE(offer && offer->m_clickTrigger);
    const auto pieces = [] { g_pUniHint->Frame().RenderPieces(); };
    const auto moveAway = [this] { core->GetInput()->OnMouseMove(512, 10); };
    const SStepRow rows[] = {
        {"nothing pointed at yet",
         [&] {
             moveAway();
             Frames(10);
         },
         0},
        {"the offer in view pointed at",
         [&] {
             MoveToPoint(offer->m_clickTrigger->GetPosition3D());
             Frames(10);
         },
         1},
        {"the cursor gone, the panel faded out",
         [&] {
             moveAway();
             Frames(30);
         },
         0},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_EQ(g_pUniHint->m_shown, row.expected);
        EXPECT_EQ(g_pUniHint->m_alpha > 0.0f, row.expected == 1) << "its update runs only while shown";
        EXPECT_EQ(FrameDraws(pieces), row.expected == 1);
    }
}

// At the city hall the job bar under the cards is drawn only while the job in view is one the player
// has worked: yes for the tutorial's job, not for a job never taken, yes once its button has taken
// it, not for the job after it.
TEST_F(PlaceWidgetGates, TheJobBarIsDrawnOnlyUnderAJobWorked) {
    StartAsNewPlayer();   // only the tutorial's job worked
    CPlaceInterface* hall = Enter(MakePlace(4));
    ASSERT_NE(hall, nullptr);
    CCarousel* carousel = hall->Carousel();
    ASSERT_GE(carousel->Count(), 3);
    CBar* bar = hall->BankBar();
    ASSERT_TRUE(bar && bar->m_background);
    const auto background = [bar] { bar->m_background->Render(); };
    const SStepRow rows[] = {
        {"the tutorial's job, taken at its step", [&] { ShowOffer(carousel, 0); }, 1},
        {"the next job, never taken", [&] { ShowOffer(carousel, 1); }, 0},
        {"the next job, taken by its button",
         [&] {
             Click(hall->Child(L"BOk"));
             CloseBoxes();
             Frames(40);
         },
         1},
        {"the job after it, never taken", [&] { ShowOffer(carousel, 2); }, 0},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_TRUE(Boxes().empty());
        ASSERT_EQ(carousel->CurrentTicket()->m_worked, row.expected);
        EXPECT_EQ(FrameDraws(background), row.expected == 1);
    }
}

// The scene's clouds drift right and, past x 600, start again at -600.
TEST_F(PlaceWidgetGates, TheScenesCloudsWrapAtTheRightEdge) {
    CPlace* place = MakePlace(23);
    CVelmo::DeferPlaceScreens(); // as the load leaves the places: the scene comes with the first visit
    ASSERT_NE(Enter(place), nullptr);
    CCloud* cloud = nullptr;
    for (qelgame::CBaseObject* object : place->m_scene.m_objects)
        if ((cloud = dynamic_cast<CCloud*>(object))) break;
    ASSERT_NE(cloud, nullptr);
    const float dt = 0.5f, step = cloud->m_speed * dt;
    ASSERT_GT(step, 0.0f);
    // Frames until the cloud is within one step of the edge.
    for (int i = 0; i < 3000 && cloud->GetPosition3D().x + step <= 600.0f; ++i) Frame(dt);
    struct SCloudRow {
        const char* what;
        float expected;
    };
    const float x = cloud->GetPosition3D().x;
    ASSERT_GT(x + step, 600.0f);
    const SCloudRow rows[] = {{"past the right edge", -600.0f}, {"drifting on from the left", -600.0f + step}};
    for (const SCloudRow& row : rows) {
        SCOPED_TRACE(row.what);
        Frame(dt);
        EXPECT_NEAR(cloud->GetPosition3D().x, row.expected, 1e-3f);
    }
}

// A card the player has just qualified for is shown first. While the carousel scrolls to it (until
// its firework) its hint step rests: the place gives it no cursor then, and the hint of the card
// pointed at as the show began stays as it was; once shown, the step runs again and the hint goes
// with the cursor. At the stadium the last fitness class opens the five-sports pass.
TEST_F(PlaceWidgetGates, TheCarouselsHintRestsWhileItShowsANewlyOpenedCard) {
    StartAsNewPlayer(kAfterFirstNight);   // a card she comes to qualify for, three classes' hours
    CCarousel* carousel = OpenTheFiveSportsPass();
    ASSERT_NE(carousel, nullptr);
    ASSERT_NE(carousel->m_mode, CCarousel::kShowChange);
    struct SCarouselHintRow {
        const char* what;
        std::function<void()> reach;
        bool showing;
        int shown, hiding;
    };
    const SCarouselHintRow rows[] = {
        {"scrolling to the new card, a card pointed at as it began",
         [&] {
             MoveToPoint(carousel->CurrentTicket()->m_clickTrigger->GetPosition3D());
             Frames(2);
             ASSERT_EQ(g_pUniHint->m_shown, 1);
             for (int i = 0; i < 300 && carousel->m_mode != CCarousel::kShowChange; ++i) Frame();
             Frames(3);
         },
         true, 1, 0},
        {"the new card shown, the cursor gone",
         [&] {
             for (int i = 0; i < 600 && carousel->m_mode == CCarousel::kShowChange; ++i) Frame();
             core->GetInput()->OnMouseMove(512, 10);
             Frame();
         },
         false, 1, 1},
    };
    for (const SCarouselHintRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(carousel->m_mode == CCarousel::kShowChange, row.showing);
        EXPECT_EQ(g_pUniHint->m_shown, row.shown);
        EXPECT_EQ(g_pUniHint->m_hiding, row.hiding);
    }
}

// While a card newly opened waits its turn to be shown, a click on a card does not take it; once it
// has been shown, a click on a card sends the carousel to it. (While it is shown the place gives
// the carousel no cursor at all.)
TEST_F(PlaceWidgetGates, TheCarouselTakesNoClickWhileANewlyOpenedCardWaits) {
    StartAsNewPlayer(kAfterFirstNight);   // a card she comes to qualify for, three classes' hours
    CCarousel* carousel = OpenTheFiveSportsPass();
    ASSERT_NE(carousel, nullptr);
    const SStepRow rows[] = {
        {"the new card waiting its turn", [] {}, false},
        {"the new card shown",
         [&] {
             for (int i = 0; i < 900 && (carousel->IsChangeQueued() || carousel->m_mode == CCarousel::kShowChange); ++i)
                 Frame();
             ASSERT_FALSE(carousel->IsChangeQueued());
             ASSERT_NE(carousel->m_mode, CCarousel::kShowChange);
             Frames(100);
         },
         true},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_FALSE(HasFatalFailure());
        // The card beside the one in view.
        const int next = carousel->Nearest() + (carousel->Nearest() + 1 < carousel->Count() ? 1 : -1);
        ClickAt(carousel->Tickets()[static_cast<size_t>(next)]->m_clickTrigger->GetPosition3D());
        EXPECT_EQ(carousel->m_selection == next, row.expected != 0) << carousel->m_selection << " " << next;
    }
}

// The colour window's update runs only while it is open: before the colour step the closed
// window's card row stays where it was made, under the place's own screen, and a press there
// leaves it untouched; at the colour step a press on a card takes it.
TEST_F(PlaceWidgetGates, TheColourWindowsCardsStirOnlyWhileItIsOpen) {
    MakeColourWindow();
    CCardScroller* cards = g_pColorWinMoreFlex->GetScroller();
    ASSERT_TRUE(cards && cards->GetCardCount() > 2);
    const float madeAt = cards->GetCard(cards->GetCardCount() / 2)->GetPosition3D().z;
    CColorObj speakers90(core.get()), speakers380(core.get());
    g_StuffObjects = {{19001, &speakers90}, {19002, &speakers380}};
    CPlaceInterface* store = Enter(MakePlace(15));
    ASSERT_NE(store, nullptr);
    const auto pressOnTheMiddleCard = [&] {
        const qelmath::Vec3 at = cards->GetCard(cards->GetCardCount() / 2)->GetPosition3D();
        if (std::fabs(at.x) >= 512.0f || std::fabs(at.z) >= 384.0f) return; // off the screen: no press reaches it
        ClickAt(at);
    };
    const SStepRow rows[] = {
        {"closed, before the colour step", [] {}, false},
        {"open at the loudspeakers' colour step",
         [&] {
             EnterGroup(store, 1);
             Click(store->Child(L"BNext"));
             for (int i = 0; i < 300 && store->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
             ASSERT_EQ(store->State(), CPlaceInterface::kColourOpen);
             Frames(120); // slid in, the first card on the stand
         },
         true},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(g_pColorWinMoreFlex->GetVisible() != 0, row.expected != 0);
        if (row.expected == 0) {
            EXPECT_EQ(cards->GetCard(cards->GetCardCount() / 2)->GetPosition3D().z, madeAt) << "unmoved";
        }
        cards->ClearTouched();
        pressOnTheMiddleCard();
        EXPECT_EQ(cards->GetTouched() == 1, row.expected != 0);
    }
    g_pColorWinMoreFlex->Hide();
    g_StuffObjects.clear();
}

// The overlay curtain a refusal box starts holds its dimming for as long as the box is up, however
// long the player takes to read it, and opens once OK has faded the box out.
TEST_F(PlaceWidgetGates, TheOverlayStaysDimUnderARefusalUntilItsOK) {
    CPlaceInterface* cafe = Enter(MakePlace(5));
    ASSERT_NE(cafe, nullptr);
    SpendAllBut(0); // an empty purse
    Click(cafe->Child(L"BOk"));
    ASSERT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
    const SStepRow rows[] = {
        {"the refusal read for five seconds", [this] { Frames(250); }, true},
        {"the refusal closed by its OK",
         [this] {
             CloseBoxes();
             Frames(60);
         },
         false},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        EXPECT_EQ(MessageBoxQueue().empty(), row.expected == 0);
        EXPECT_EQ(g_pOverlayBlind->GetVisible() != 0, row.expected != 0); // what the frame's render draws
        EXPECT_FLOAT_EQ(g_pOverlayBlind->m_alpha, row.expected ? 0.5f : 0.0f);
    }
}

// A scene's figure plays its animation, then holds its last key through the pause before the next
// play: while it holds, the frame does not move it; while it plays, the frame does.
TEST_F(PlaceWidgetGates, ASceneFigureHoldsStillBetweenItsPlays) {
    CPlace* cafe = MakePlace(5);
    CVelmo::DeferPlaceScreens(); // as the load leaves the places: the scene comes with the first visit
    ASSERT_NE(Enter(cafe), nullptr);
    // A figure that pauses between plays and moves while it plays.
    CMaxAnim* figure = nullptr;
    for (int i = 0; i < 2000 && !figure; ++i) {
        std::vector<qelmath::Vec3> before;
        for (const SLocationAnimNode& node : cafe->m_scene.m_animNodes) before.push_back(node.anim->GetPosition3D());
        Frame();
        for (size_t n = 0; n < before.size() && !figure; ++n) {
            const SLocationAnimNode& node = cafe->m_scene.m_animNodes[n];
            const qelmath::Vec3 now = node.anim->GetPosition3D();
            if (node.pauseMin > 0.0f && node.anim->GetMode() == CMaxAnim::kOnceAndHold &&
                (now.x != before[n].x || now.z != before[n].z))
                figure = node.anim;
        }
    }
    ASSERT_NE(figure, nullptr);
    struct SFigureRow {
        const char* what;
        int mode;
        bool moves;
    };
    const SFigureRow rows[] = {{"holding its last key", CMaxAnim::kStopped, false},
                               {"playing again", CMaxAnim::kOnceAndHold, true}};
    for (const SFigureRow& row : rows) {
        SCOPED_TRACE(row.what);
        for (int i = 0; i < 2000 && figure->GetMode() != row.mode; ++i) Frame();
        ASSERT_EQ(figure->GetMode(), row.mode);
        bool moved = false;
        for (int i = 0; i < 5 && figure->GetMode() == row.mode; ++i) {
            const qelmath::Vec3 before = figure->GetPosition3D();
            Frame();
            const qelmath::Vec3 now = figure->GetPosition3D();
            moved = moved || now.x != before.x || now.z != before.z;
        }
        EXPECT_EQ(moved, row.moves);
    }
}

// Only the box at the head of the queue runs: the refusal that the buy question's OK brings waits
// undrawn behind the question while it fades out, and takes its first step in the very frame the
// question leaves, drawn in that frame.
TEST_F(PlaceWidgetGates, TheRefusalAfterTheBuyQuestionWaitsAndFollowsInTheFrameItLeaves) {
    MoveInto(2);
    SpendAllBut(499); // short of the first home's price
    CPlace* onSale = MakePlace(1);
    Enter(onSale);
    ASSERT_TRUE(onSale->m_pBuyAppartmentWin && onSale->m_pBuyAppartmentWin->GetVisible());
    Click(onSale->m_pBuyAppartmentWin->GetChild(L"BBuyAppartment"));
    ASSERT_EQ(MessageBoxQueue().size(), 1u);
    CMessageBox* question = MessageBoxQueue().front();
    for (int i = 0; i < 100 && question->m_fade < 1.0f; ++i) Frame();
    Click(question->m_ok);
    ASSERT_EQ(MessageBoxQueue().size(), 2u);
    CMessageBox* refusal = MessageBoxQueue().back();
    ASSERT_EQ(Boxes().back(), L"NotEnoughMoney");
    ASSERT_NE(refusal->m_back, nullptr);
    const auto back = [refusal] { refusal->m_back->Render(); };
    const SStepRow rows[] = {
        {"the question fading out", [this] { Frames(2); }, 0},
        {"the frame the question leaves",
         [this] {
             for (int i = 0; i < 100 && MessageBoxQueue().size() == 2; ++i) Frame();
             ASSERT_EQ(MessageBoxQueue().size(), 1u);
         },
         1},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(MessageBoxQueue().back(), refusal);
        EXPECT_EQ(refusal->m_fade > 0.0f, row.expected != 0);
        EXPECT_EQ(FrameDraws(back), row.expected != 0);
    }
}

} // namespace places_test
