// SPDX-License-Identifier: GPL-3.0-or-later
// The place screen's frame: input gate, buttons, carousels, panel curves,
// the state step, the offer hint and leaving.
#include "PlaceInterface.h"

#include "Bar.h"
#include "Blind.h"
#include "Carousel.h"
#include "ColorWinMoreFlex.h"
#include "GlobalCurves.h"
#include "Item.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceCurves.h"
#include "PlaceStatusBars.h"
#include "PlaceTutorial.h"
#include "Ticket.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

#include <array>
#include <span>

using namespace place_curves;

// Moves the lower panel and both scroll buttons to depth z.
void CPlaceInterface::FollowPanelCurve(float z)
{
    FollowZ(m_panelDownCurved, z);
    FollowZ(m_bMinus, z);
    FollowZ(m_bPlus, z);
}

namespace {
// What a place's hint box leaves free: every button, and the offer's name and
// description in the panel above the cards (what the hints explain).
constexpr const wchar_t* kHintKeepClear[] = {L"BOk",  L"BCancel", L"BMinus", L"BPlus",
                                             L"BBack", L"BNext",   L"LTitle", L"LDescr"};

// The lines of the offer's panel (its name, price and what it gives), each as
// its text stands: a hint box leaves them readable.
struct SOfferLines {
    // A fixed pool of at most CUniHint::kPoolSize rectangles; count says how many are filled, and
    // Rects views only those.
    std::array<hintplace::SRect, CUniHint::kPoolSize> rects{};
    size_t count = 0;
    std::span<const hintplace::SRect> Rects() const { return {rects.data(), count}; }
};

SOfferLines OfferLines()
{
    SOfferLines lines;
    // With no hint shown, no offer line is kept clear.
    if (!g_pPlaceUniHint || !g_pPlaceUniHint->m_shown) return lines;
    // Lines whose rectangle cannot be measured are skipped, and collecting stops once the pool is
    // full.
    for (size_t i = 0; i < g_pPlaceUniHint->Lines().size() && lines.count < lines.rects.size(); ++i) {
        hintplace::SRect& r = lines.rects[lines.count];
        if (g_pPlaceUniHint->LineRect(i, r.left, r.bottom, r.right, r.top)) ++lines.count;
    }
    return lines;
}
} // namespace

// The place's tutorial hints, each with its arrow on what it speaks of and its
// box off every button of the screen and off the offer's texts: the city hall's
// on TAKE THE JOB; at the first purchase the offer's card (twice: the cards,
// the offer in view), then the money.
void CPlaceInterface::ShowTutorialHint(int type, int step)
{
    // A missing control, or one whose rect cannot be read, gives false.
    const auto rectOf = [](const qelgame::CGUIBaseObject* control, hintplace::SRect& r) {
        return control && control->GetRect(r.left, r.bottom, r.right, r.top);
    };
    hintplace::SRect target;
    // Type 4 shows a hint only at step 10, aimed at OK, or with no target if OK has no rect. Its
    // other steps show nothing here.
    if (type == 4) {
        if (step == 10 && rectOf(m_bOk, target))
            TutorialShowNextHintAt(target, *this, kHintKeepClear, OfferLines().Rects());
        else if (step == 10) TutorialShowNextHintAt(nullptr);
        return;
    }
    // For the other types, step 5 aims the arrow at the money bar of the shared status bars, or
    // shows the hint with no target.
    if (step == 5) {
        if (rectOf(CPlaceStatusBars::Shared().Money(), target)) TutorialShowNextHintAt(target, *this, kHintKeepClear, OfferLines().Rects());
        else TutorialShowNextHintAt(nullptr);
        return;
    }
    // Steps 3 and 4 aim at the current card's background, whose box gives left low.x, bottom
    // low.z, right high.x and top high.z. Without a card or background, the hint has no target.
    if (step != 3 && step != 4) return;
    const CTicket* card = m_carousel ? m_carousel->CurrentTicket() : nullptr;
    const qelgame::CStaticObject3D* back = card ? card->CurrentBackground() : nullptr;
    if (!back) {
        TutorialShowNextHintAt(nullptr);
        return;
    }
    qelmath::Vec3 low, high;
    back->GetAABBox(low, high, 1);
    TutorialShowNextHintAt(hintplace::SRect{low.x, low.z, high.x, high.z}, *this, kHintKeepClear, OfferLines().Rects());
}

int CPlaceInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (GetVisible()) {
        // While the carousel shows a change or the overlay blind is visible, every control is
        // updated with a null cursor, so nothing takes input.
        const bool blocked = (m_carousel && m_carousel->m_mode == CCarousel::kShowChange) ||
                             (g_pOverlayBlind && g_pOverlayBlind->GetVisible());
        qelgame::CMouseCursor* input = blocked ? nullptr : cursor;
        const int type = PlaceType();
        if (type == 26) ShowBankPanel(dt, input);

        const SPersonageData* d = g_pPersonage ? &g_pPersonage->Data() : nullptr;
        // OK takes input only from tutorial step 6, and cancel only once the first gate is set,
        // matching the half alpha in Render.
        if (m_bOk && d && d->tutorialStep > 5) m_bOk->Update(dt, input);
        if (m_bCancel && d && CPersonageFields(g_pPersonage->Data()).TutorialGate(0)) m_bCancel->Update(dt, input);
        for (qelgame::CGUIButton* b : {m_bPlus, m_bMinus, m_bBack, m_bNext})
            if (b) b->Update(dt, input);

        // Tutorial hints are offered only once the offer panel has fully arrived and no tutorial
        // hint is busy.
        if (AtEnd(g_curveOfferPanel) && !TutorialIsBusy() && d) ShowTutorialHint(type, d->tutorialStep);

        // Each curve is stepped before its widgets read its point, so they follow this frame's
        // position.
        Step(g_curveNextButton, dt);
        if (g_curveNextButton) {
            const float z = g_curveNextButton->GetCurrentPoint().z;
            FollowZ(m_bNext, z);
            FollowZ(m_backBNext, z);
        }
        if (g_pSubCarousel) g_pSubCarousel->Update(dt, input);

        // The mode is taken before the carousel update, so cancel is judged on the mode at the
        // start of the frame.
        const bool showingChange = m_carousel && m_carousel->m_mode == CCarousel::kShowChange;
        if (m_carousel && m_carousel->Count() > 0) {
            m_carousel->Update(dt, input);
            for (CTicket* ticket : m_carousel->Tickets())
                if (ticket->m_bar) ticket->m_bar->Update(dt, input, 1);
            // Buttons are processed only when the carousel is not showing a change and the overlay
            // blind exists and is hidden.
            if (m_carousel->m_mode != CCarousel::kShowChange && g_pOverlayBlind && !g_pOverlayBlind->GetVisible())
                ProcessButtons();
        }
        // Cancel starts leaving: four curves run back, and Leave is called on each frame once the
        // carousel panel is idle.
        if (m_carousel && !showingChange && qelgame::IsClicked(m_bCancel)) {
            m_state = kLeaving;
            StartBack({g_curveOfferPanel, g_curveCarouselPanel, g_curveCancelButton, g_curveNextButton});
            PlaySound(L"Panel_close");
        }
        if (m_bankBar) m_bankBar->Update(dt, input, 1);
        if (m_state == kLeaving && Idle(g_curveCarouselPanel)) Leave();

        Step(g_curveOfferPanel, dt);
        if (g_curveOfferPanel) {
            // The offer panel's widgets follow its depth, and the bank bar takes its whole point.
            const qelmath::Vec3 p = g_curveOfferPanel->GetCurrentPoint();
            for (qelgame::CGUIBaseObject* w : Widgets{m_panelUp, m_bOk, m_lTitle, m_lDescr})
                FollowZ(w, p.z);
            if (m_bankBar) m_bankBar->SetPosition(p.x, p.y, p.z);
        }
        Step(g_curveCancelButton, dt);
        if (g_curveCancelButton) FollowX(m_bCancel, g_curveCancelButton->GetCurrentPoint().x);

        // The state step runs after the offer, next and cancel curves have stepped, and before the
        // group carousel is placed.
        StepState(dt);

        if (g_pSubCarousel && g_curveGroupPanel) {
            // The group cards run on a fixed path from -301 to 299, at the group panel's depth
            // plus g_carouselBaseY.
            g_pSubCarousel->m_pathStart = -301.0f;
            g_pSubCarousel->m_pathEnd = 299.0f;
            g_pSubCarousel->SetCardValue(g_curveGroupPanel->GetCurrentPoint().z + g_carouselBaseY);
        }
        Step(g_curveGroupPanel, dt);
        Step(g_curveBackButton, dt);
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Update(dt, input);
        if (g_curveBackButton) FollowX(m_bBack, g_curveBackButton->GetCurrentPoint().x);

        UpdateOfferHint(dt);
        StepPreview(dt);
    }
    m_work.Update(dt, cursor);
    return 0;
}

void CPlaceInterface::UpdateOfferHint(float dt)
{
    // With no hint, no carousel, or no cards, nothing is updated.
    if (!g_pPlaceUniHint || !m_carousel || m_carousel->Count() == 0) return;
    // Only while browsing does a change of card show that card's hint; an item with a group
    // selects the Next panel.
    if (m_state == kBrowse && m_carousel->m_current != g_offerHintTicket) {
        g_offerHintTicket = m_carousel->m_current;
        if (CItem* item = CurrentItem()) {
            item->ShowHint(g_pPlaceUniHint, g_pPlaceGameCore);
            m_panelChoice = item->m_ownCarousel ? 1 : 0;
        }
    }
    const qelmath::Vec3 p = g_curveOfferPanel ? g_curveOfferPanel->GetCurrentPoint() : qelmath::Vec3();
    // The hint's y is the offer panel's z plus 23, less half its frame height. For z 100 and
    // height 60 that is 100 + 23 - 30 = 93. Without an offer curve a zero point is used.
    g_pPlaceUniHint->SetPosition(p.x, p.z + 23.0f - g_pPlaceUniHint->GetFrameHeight() * 0.5f, 1);
    g_pPlaceUniHint->Update(dt);
}

// Back to the map through the curtain, or the work-or-not popup at the workplace.
void CPlaceInterface::Leave()
{
    // At the personage's job place, when the work popup exists, leaving hides the screen and shows
    // that popup instead of returning to the map.
    if (g_pPersonage && m_work.Popup() && PlaceType() == CPersonageFields(g_pPersonage->Data()).JobPlaceType()) {
        SetVisible(0);
        m_work.ShowPopup();
        return;
    }
    // The curtain starts only when it exists and is fully clear, so the repeated calls made each
    // frame while leaving do nothing once it is fading.
    if (!g_blind || g_blind->m_alpha != 0.0f) return;
    if (s_cityMapTarget) g_blind->m_slots[CBlind::kSlotMainFrame] = s_cityMapTarget;
    g_blind->Start(1.0f, 7.0f, 0.1f, m_place);
}
