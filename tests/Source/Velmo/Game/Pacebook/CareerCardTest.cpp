// SPDX-License-Identifier: GPL-3.0-or-later
// Career cards: the slide to their level's place, the envelope's flight after its
// delay, hover and clicks on card and envelope, the done card with its tick, and
// the card tables.
#include "CareerCard.h"
#include "CareersFixture.h"
#include "CurveMan.h"
#include "GlobalCurves.h"
#include "WipeMark.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace careers_test {

// Exercises a career card of the Pacebook career tab. Open sets a target place by level, and
// Update slides the card there along the pacebook curve and, once the envelope delay has run out,
// starts the envelope's curve. Render draws the parts and clears per-frame state such as the hover
// lock and the click. MakeCard builds a card as the tab does, with a shared naught mark that
// answers clicks; Run steps Update at a fixed dt, and Hover puts the mouse at the centre of a
// trigger's box. Clicks are simulated with Click around a frame that renders and then updates.
class CareerCardTest : public CareersTest {
protected:
    // Card `index` as the career tab makes it: the row's envelope curve, the branch's delay, the shared naught.
    std::unique_ptr<CCareerCard> MakeCard(int index, float delay = 0.0f) {
        auto card = std::make_unique<CCareerCard>();
        card->Load(core.get(), index);
        // The envelope's curve ends at z −99, where the flight test expects the envelope picture
        // and its trigger to stop.
        card->SetEnvelopeCurve(new CCurveMan(7.0f, {qelmath::Vec3(0, 0, -175), qelmath::Vec3(0, 0, -6),
                                                    qelmath::Vec3(0, 0, -99)}));
        card->SetEnvelopeDelay(delay);
        card->SetNaughtMark(&naught);
        return card;
    }
    void Run(CCareerCard& card, float seconds, float dt = 0.01f) {
        // Stopping 1e-4 short of the total keeps float drift from adding a step, so 1.0 s at dt
        // 0.02 runs exactly 50 updates.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) card.Update(dt, cursor.get());
    }
    // The centre of a trigger's area, in interface units.
    static qelmath::Vec3 Centre(const qelgame::CTriangleObject3D* trigger) {
        qelmath::Vec3 lo, hi;
        trigger->GetAABBox(lo, hi, 1);
        return (lo + hi) * 0.5f;
    }
    void Hover(const qelgame::CTriangleObject3D* trigger) {
        const qelmath::Vec3 c = Centre(trigger);
        // The x and z of the box centre are passed as the mouse position.
        MoveMouse(c.x, c.z);
    }
    CWipeMark naught{nullptr};
};

// Creating cards fills the three global tables, which must each hold keys 0 to 14. The expected
// strings, spaces included, are matched exactly, and every index must then load its card, selected
// and envelope pictures.
TEST_F(CareerCardTest, TheTablesHoldFifteenCardsByRuleFilledOnce) {
    std::vector<std::unique_ptr<CCareerCard>> cards;
    for (int i = 0; i < 15; ++i) cards.push_back(std::make_unique<CCareerCard>());
    for (const auto* table : {&g_careerCardPictures, &g_careerCardSelPictures, &g_careerCardJobs}) {
        ASSERT_EQ(table->size(), 15u);
        EXPECT_EQ(table->begin()->first, 0);
        EXPECT_EQ(table->rbegin()->first, 14);
    }
    const struct { int index; const wchar_t *picture, *selected, *job; } cases[] = {
        {0, L"career_movie_star_pod_rekomed1_def", L"career_movie_star_pod_rekomed1_sel", L"ExpertArtistGallery"},
        {3, L"career_fashion _pod_rekomed1_def", L"career_fashion _pod_rekomed1_sel", L"ExpertTailor"},
        {6, L"career_businessman_pod_rekomed2_def", L"career_businessman_pod_rekomed2_sel", L"ExpertBankPresident"},
        {14, L"career_scientist _pod_rekomed3_def", L"career_scientist _pod_rekomed3_sel",
         L"ExpertHeadOfDevelopmentNanotech"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g_careerCardPictures[c.index], c.picture);
        EXPECT_EQ(g_careerCardSelPictures[c.index], c.selected);
        EXPECT_EQ(g_careerCardJobs[c.index], c.job);
    }
    // Every card of the shipped data loads both pictures.
    for (int i = 0; i < 15; ++i) {
        auto card = MakeCard(i);
        EXPECT_NE(card->Picture(), nullptr) << i;
        EXPECT_NE(card->SelectedPicture(), nullptr) << i;
        EXPECT_NE(card->EnvelopePicture(CCareerCard::kOpenHovered), nullptr) << i;
    }
}

// Opening at a level past the last leaves the target at 0, while level 0 targets exactly 0.33,
// reached within one second at dt 0.02. On arrival the envelope curve has left idle, and the card
// picture sits at the curve's point for 0.33 with the card trigger at the same place.
TEST_F(CareerCardTest, ACardOpenedAtLevelZeroStopsAtExactlyOneThirdAndTakesClicks) {
    auto card = MakeCard(0);
    card->Open(3);   // past the last level: nothing
    EXPECT_EQ(card->m_targetPosition, 0.0f);
    card->Open(0);
    EXPECT_EQ(card->m_targetPosition, 0.33f);
    Run(*card, 1.0f, 0.02f);
    EXPECT_EQ(card->m_currentPosition, 0.33f);
    EXPECT_NE(card->EnvelopeCurve()->GetState(), CCurveMan::kIdle);   // arrived: the envelope has followed
    EXPECT_FLOAT_EQ(card->Picture()->GetPosition3D().z, g_curvePacebook.GetPoint(0.33f).z);
    EXPECT_EQ(card->CardTrigger()->GetPosition3D(), card->Picture()->GetPosition3D());
    Hover(card->CardTrigger());
    card->Update(0.02f, cursor.get());
    EXPECT_EQ(card->Hovered(), 1);
    Click([&] {
        card->Render();   // each frame's render frees the hover lock
        card->Update(0.02f, cursor.get());
    });
    EXPECT_EQ(card->m_clicked, 1);
    EXPECT_GT(naught.Progress(), 0.0f) << "the naught mark answers the click";
    card->Render();
    EXPECT_EQ(card->m_clicked, 0);   // cleared by the render
}

// Both cards stand at 0.33 under the same point. In every frame the first one updated takes the
// hover and the second stays unhovered, even though the second is drawn last.
TEST_F(CareerCardTest, OfTwoCardsUnderTheMouseOnlyTheFirstUpdatedIsHovered) {
    auto first = MakeCard(0), second = MakeCard(5);   // rows 0 and 1 of the movie branch
    first->Open(0);
    second->Open(0);   // both at 0.33: one over the other
    Run(*first, 0.5f);
    Run(*second, 0.5f);
    Hover(first->CardTrigger());
    for (int frame = 0; frame < 3; ++frame) {
        first->Update(0.02f, cursor.get());
        second->Update(0.02f, cursor.get());
        EXPECT_EQ(first->Hovered(), 1);
        EXPECT_EQ(second->Hovered(), 0);
        Device()->ClearRecords();
        first->Render();
        second->Render();
        EXPECT_EQ(Device()->Draws().back().state.texture, second->Picture()->GetTexture()->Handle());
    }
}

// With a 0.66 s delay the card has arrived by 0.34 s and its timer is running. At 0.94 s the
// envelope is still idle and invisible; by 1.02 s the timer is 0, the curve runs forward and alpha
// is 1. After 0.15 s more it rests at z −99 and keeps the card's x.
TEST_F(CareerCardTest, TheEnvelopeFliesInASeventhOfASecondAfterItsDelay) {
    auto card = MakeCard(2, 0.66f);
    card->Open(0);
    Run(*card, 0.34f);
    ASSERT_EQ(card->m_currentPosition, 0.33f);
    EXPECT_GT(card->EnvelopeTimer(), 0.0f);   // the countdown runs from the arrival
    Run(*card, 0.6f);
    EXPECT_EQ(card->EnvelopeCurve()->GetState(), CCurveMan::kIdle);
    EXPECT_EQ(card->EnvelopePicture(0)->GetAlpha(), 0.0f);
    Run(*card, 0.08f);
    EXPECT_EQ(card->EnvelopeTimer(), 0.0f);
    EXPECT_EQ(card->EnvelopeCurve()->GetState(), CCurveMan::kForward);
    EXPECT_EQ(card->EnvelopePicture(0)->GetAlpha(), 1.0f);
    Run(*card, 0.15f);
    EXPECT_EQ(card->EnvelopeCurve()->GetState(), CCurveMan::kAtEnd);
    EXPECT_FLOAT_EQ(card->EnvelopePicture(0)->GetPosition3D().z, -99.0f);
    EXPECT_FLOAT_EQ(card->EnvelopeTrigger()->GetPosition3D().z, -99.0f);
    EXPECT_FLOAT_EQ(card->EnvelopePicture(0)->GetPosition3D().x, card->Picture()->GetPosition3D().x);
}

// Hovering the closed envelope makes it closed-hovered. Each click then sets m_letterWanted and
// leaves it open-hovered, even when it is already open. Moving the mouse away leaves it open.
TEST_F(CareerCardTest, AnOpenEnvelopeClickedAgainAsksForItsLetterAgain) {
    auto card = MakeCard(0);
    card->Open(0);
    Run(*card, 1.0f);
    Hover(card->EnvelopeTrigger());
    card->Update(0.01f, cursor.get());
    EXPECT_EQ(card->EnvelopeState(), CCareerCard::kClosedHovered);
    for (int round = 0; round < 2; ++round) {
        Click([&] {
            card->Render();
            card->Update(0.01f, cursor.get());
        });
        EXPECT_EQ(card->m_letterWanted, 1) << round;
        EXPECT_EQ(card->EnvelopeState(), CCareerCard::kOpenHovered);
        card->m_letterWanted = 0;   // the tab takes the request
    }
    MoveMouse(400.0f, 300.0f);
    card->Update(0.01f, cursor.get());
    EXPECT_EQ(card->EnvelopeState(), CCareerCard::kOpen);
}

TEST_F(CareerCardTest, AReachedCardIsDoneForGoodIgnoresClicksAndShowsItsTick) {
    auto card = MakeCard(3);   // the tailor
    card->Open(0);
    Run(*card, 1.0f);
    EXPECT_EQ(card->CheckReached(), 0);
    EXPECT_EQ(card->m_done, 0);
    personage->SetFlagByName(L"ExpertTailor");
    EXPECT_EQ(card->CheckReached(), 1);
    EXPECT_EQ(card->CheckReached(), 0);   // once
    EXPECT_EQ(card->m_done, 1);
    EXPECT_EQ(card->EnvelopeState(), CCareerCard::kOpen);
    EXPECT_EQ(Trophy(25), 100.0f);
    Run(*card, 1.0f);
    EXPECT_EQ(card->TickMark()->Progress(), 1.0f);   // the tick has wiped in
    for (const qelgame::CTriangleObject3D* trigger : {card->CardTrigger(), card->EnvelopeTrigger()}) {
        Hover(trigger);
        Click([&] {
            card->Render();
            card->Update(0.01f, cursor.get());
        });
        EXPECT_EQ(card->m_clicked, 0);
        EXPECT_EQ(card->m_letterWanted, 0);
        EXPECT_EQ(card->Hovered(), 0);
    }
    Device()->ClearRecords();
    card->Render();
    const auto& draws = Device()->Draws();
    ASSERT_EQ(draws.size(), 4u);   // open envelope, the tick's mask and the tick, the card
    EXPECT_EQ(draws[0].state.texture, card->EnvelopePicture(CCareerCard::kOpen)->GetTexture()->Handle());
    EXPECT_EQ(card->EnvelopePicture(CCareerCard::kOpen)->GetAlpha(), 0.5f);
    EXPECT_EQ(draws[2].state.texture, card->TickMark()->Picture()->GetTexture()->Handle());
    EXPECT_EQ(draws[3].state.texture, card->Picture()->GetTexture()->Handle());
    card->Reset();   // only a reset takes it back
    EXPECT_EQ(card->m_done, 0);
    EXPECT_EQ(card->m_currentPosition, 0.0f);
}

} // namespace careers_test
