// SPDX-License-Identifier: GPL-3.0-or-later
// The trophies window's views: the filter lists, the filter buttons with the
// slider position each filter keeps, the scrolled card column, the exit.
#include "Blind.h"
#include "BootyCard.h"
#include "BootyWin.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"

// Both lists are emptied and refilled from m_cards on each call, so each card lands in exactly one
// of them, in catalogue order; they only borrow the cards.
void CBootyWin::RebuildFilterLists() {
    m_have.clear();
    m_missed.clear();
    for (CBootyCard* card : m_cards) {
        card->Update(0.0f);   // no animation step: only the won mark of a full bar
        (card->m_have ? m_have : m_missed).push_back(card);
    }
}

// The disabled button marks the filter that was showing, so the slider's position is saved under
// it before the buttons change. Then only the chosen filter's button is disabled and its saved
// position is restored. Example: scrolled to 0.4 under kHave, choosing kAll stores 0.4 in
// m_sliderPos[1] and loads m_sliderPos[0].
void CBootyWin::ApplyFilter() {
    // Any null filter button ends the whole call here, before the slider or the saved positions
    // are touched.
    for (auto* button : m_filterButtons)
        if (!button) return;
    if (m_slider)
        for (int f = 0; f < kFilterCount; ++f)
            if (!m_filterButtons[f]->GetEnable()) m_sliderPos[f] = m_slider->GetPos();
    for (int f = 0; f < kFilterCount; ++f) m_filterButtons[f]->SetEnable(f == m_filter ? 0 : 1);
    if (m_slider) {
        m_slider->SetPos(m_sliderPos[m_filter]);
        SetSliderStep(m_filter);
    }
}

void CBootyWin::SetSliderStep(int filter) {
    if (!m_slider) return;
    // Example: 10 cards make 1080 - 450 = 630 > 0, so the step is 108 / (1080 - 12 - 450) = 108 /
    // 618, about 0.175. Four cards make 432 - 450 < 0, so the step is 0, and ScrollByWheel then
    // does nothing.
    const float n = static_cast<float>(FilterCards(filter).size());
    // One row's share of the scroll range.
    m_slider->SetSliderStep(kRowStep * n - kViewHeight > 0.0f ? kRowStep / (kRowStep * n - 12.0f - kViewHeight) : 0.0f);
}

// Refuses while the curtain is running (alpha not 0) or without a place. Otherwise it records the
// place's building type for Exit, puts this window in the curtain's booty slot and starts the
// curtain with the place.
bool CBootyWin::OpenFromPlace(CPlace* place) {
    if (!g_blind || !place || g_blind->m_alpha != 0.0f) return false;
    SetReturnPlace(place->m_buildingType);
    g_blind->m_slots[CBlind::kSlotBooty] = this;
    g_blind->Start(1.0f, 7.0f, 0.1f, place);
    return true;
}

void CBootyWin::Exit() {
    if (!g_blind) return;
    // With m_returnToPlace at 0, the curtain runs back to the main menu's target.
    if (m_returnToPlace == 0) {
        // The main menu's own slot, as its Awards button used it the other way round.
        g_blind->m_slots[CBlind::kSlotWelcome] = s_menuTarget;
        g_blind->m_slots[CBlind::kSlotBooty] = this;
        g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    } else {
        ICurtainTarget* home = nullptr;
        // The first place whose building type matches is used. With no match, home stays null and
        // the curtain starts with no target.
        for (CPlace* place : g_Places)
            if (place->m_buildingType == m_returnPlace) {
                home = dynamic_cast<ICurtainTarget*>(place);
                break;
            }
        g_blind->m_slots[CBlind::kSlotBooty] = this;
        g_blind->Start(1.0f, 7.0f, 0.1f, home);
        // Reset so that the next opening goes back to the main menu unless a return place is set
        // again.
        m_returnPlace = -1;
        m_returnToPlace = 0;
    }
    if (m_core && m_core->GetInput()) m_core->GetInput()->ClearAllState();
}

void CBootyWin::LayoutCards(const std::vector<CBootyCard*>& cards, float dt) {
    if (!m_slider) return;
    // Same overflow as in SetSliderStep. Example: 10 cards at slider 0.5 give overflow 618 and top
    // 0.5 * 618 + 165 = 474, so card 0 sits at 474 and card 1 at 366. Lists that fit the view stay
    // fixed at kTop.
    const float overflow = kRowStep * static_cast<float>(cards.size()) - 12.0f - kViewHeight;
    const float top = overflow > 0.0f ? m_slider->GetPos() * overflow + kTop : kTop;
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetPosition(kCardX, 0.0f, top - kRowStep * static_cast<float>(i));
        cards[i]->Update(dt);
    }
}

// A notch of the wheel scrolls one row (the slider's step); away from the player goes up.
void CBootyWin::ScrollByWheel() {
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (!m_slider || !input || input->GetWheel() == 0 || m_slider->GetSliderStep() <= 0.0f) return;
    // 120 wheel units make one notch. A positive wheel value lowers the position. Example: 240
    // with a step of 0.175 moves the slider down by 0.35.
    const float notches = static_cast<float>(input->GetWheel()) / 120.0f;
    m_slider->SetPos(m_slider->GetPos() - notches * m_slider->GetSliderStep());
}

int CBootyWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    ScrollByWheel();
    LayoutCards(FilterCards(m_filter), dt);
    return 0;
}

int CBootyWin::Render() {
    if (!GetVisible()) return 0;
    if (m_back) m_back->Render();
    for (CBootyCard* card : FilterCards(m_filter)) {
        // Only the All view dims missing cards to a third. The alpha is put back at once, so the
        // Missing view draws the same card fully.
        if (m_filter == kAll && !card->m_have) {
            card->SetAlpha(0.33f);
            card->Render();
            card->SetAlpha(1.0f);
        } else {
            card->Render();
        }
    }
    // These controls are drawn after the cards, so they appear over any card scrolled past the
    // view.
    for (auto* control : {m_furniture, m_title, m_filterButtons[kAll], m_filterButtons[kHave],
                          m_filterButtons[kMissed], m_exit, static_cast<qelgame::CGUIBaseObject*>(m_slider)})
        if (control) control->Render();
    return 0;
}
