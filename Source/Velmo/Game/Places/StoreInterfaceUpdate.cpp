// SPDX-License-Identifier: GPL-3.0-or-later
// The furniture store's frame: the cart slider, the buttons, the slides and the preview.
#include "ApplyBezierTween.h"
#include "Article.h"
#include "Blind.h"
#include "Carousel.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "StoreInterface.h"
#include "Ticket.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"

namespace {
// The three curves drive FollowTweens. kSlideA moves the panel and both the goods and variant
// rows, kSlideB moves the cart group, and kSlideC moves the two total labels.
constexpr TweenRecord kSlideA{-600.0f, 150.0f, 0.0f};
constexpr TweenRecord kSlideB{-400.0f, 200.0f, 0.0f};
constexpr TweenRecord kSlideC{80.0f, -40.0f, 0.0f};
constexpr int kColourlessTypes[] = {40, 12};   // flowers and pictures take no colour

bool Clicked(const qelgame::CGUIBaseObject* b) { return qelgame::IsClicked(b); }

// Linear search in kColourlessTypes. HandleNext sends these types straight to the cart and skips
// the colour window.
bool Colourless(int type) { return std::find(std::begin(kColourlessTypes), std::end(kColourlessTypes), type) != std::end(kColourlessTypes); }

SCartEntry EntryOf(const CItem& item)
{
    // Only a CArticle carries price, happiness and relaxation. Any other item goes into the cart
    // with zeros for all three.
    SCartEntry e{item.GroupID(), item.ItemID(), 0, 0.0f, 0.0f};
    if (const auto* a = dynamic_cast<const CArticle*>(&item)) {
        e.price = a->m_cost;
        e.happiness = a->m_happiness;
        e.relaxationBonus = a->m_relaxationBonus;
    }
    return e;
}
} // namespace

int CStoreInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (GetVisible()) {
        // The order matters. Tweens update before FollowTweens reads them, and BuildPreview runs
        // last so the preview shows this frame's selection when Render draws it.
        qelgame::CGUIForm::Update(dt, cursor);
        if (m_mode == kGoods) UpdateCartSlider();
        Carousel()->Update(dt, cursor);
        if (m_mode != kGoods && g_pVariantCarousel) g_pVariantCarousel->Update(dt, cursor);
        if (m_mode == kGoods && m_cartCarousel->Count() > 0) m_cartCarousel->Update(dt, cursor);
        HandleFirstButtons();
        HandleExits();
        HandleNext();
        for (ETween t : {kPanel, kVariantsSlide, kTotal, kGoodsSlide, kNext, kExit, kExit2, kCart, kPay})
            m_tweens[t].Update(dt);
        // Once set, the fade flag stays on. The alpha rises by 2 per second, so going from 0 to 1
        // takes half a second, which is about 31 frames at dt 0.016.
        if (Carousel()->m_selection != -1) g_StoreFadeStarted = 1;
        if (g_StoreFadeStarted && m_previewAlpha < 1.0f) m_previewAlpha = std::min(1.0f, m_previewAlpha + 2.0f * dt);
        FollowTweens();
        StepMode();
        if (g_pColorWinMoreFlex) {
            g_pColorWinMoreFlex->Update(dt, cursor);
            // The colour window's OK puts the coloured piece into the cart.
            if (m_mode == kColour && Clicked(g_pColorWinMoreFlex->GetOkButton())) PutSelectedInCart();
        }
        BuildPreview(dt);
    }
    // m_work updates even while the store is hidden.
    m_work.Update(dt, cursor);
    return 0;
}

void CStoreInterface::UpdateCartSlider()
{
    const int n = m_cartCarousel->Count();
    if (n < 1 || !m_slider) return;
    // SliderIndex turns the slider value into a card index. The first time through, the last index
    // is taken as the middle card (n / 2, e.g. 2 of 5), so a slider already there does not move
    // the cart.
    const int index = SliderIndex(m_slider->GetValue(), n);
    if (m_lastSliderIndex < 0) m_lastSliderIndex = n / 2;
    if (index != m_lastSliderIndex) {
        m_cartCarousel->MoveTo(index);
        m_lastSliderIndex = index;
    }
}

// One step of the cart slider; nothing to step between with fewer than two cards.
void CStoreInterface::StepSlider(float direction)
{
    const int n = m_cartCarousel->Count();
    if (!m_slider || n < 2) return;
    // One press moves the slider by one card's share, 1 / (n - 1): with 5 cards that is 0.25,
    // clamped to 0..1. The n < 2 guard avoids dividing by zero.
    m_slider->SetValue(std::clamp(m_slider->GetValue() + direction / static_cast<float>(n - 1), 0.0f, 1.0f));
}

void CStoreInterface::StepCarousel(CCarousel* carousel, int delta)
{
    if (!carousel) return;
    // Steps from the card nearest the centre. A target past either end is ignored, with no
    // wrap-around.
    const int next = carousel->Nearest() + delta;
    if (next >= 0 && next <= carousel->Count() - 1) carousel->MoveTo(next);
}

void CStoreInterface::HandleFirstButtons()
{
    // Plus and minus browse the goods row in kGoods and the variant row in kVariants; in any other
    // mode StepCarousel gets null and does nothing. Because of the else-if chain, only one button
    // acts per frame.
    CCarousel* browsed = m_mode == kGoods ? Carousel() : m_mode == kVariants ? g_pVariantCarousel : nullptr;
    if (Clicked(m_bUp)) StepSlider(-1.0f);
    else if (Clicked(m_bDown)) StepSlider(1.0f);
    else if (Clicked(m_bPlus)) StepCarousel(browsed, 1);
    else if (Clicked(m_bMinus)) StepCarousel(browsed, -1);
    else if (Clicked(m_bPay)) Pay();
}

void CStoreInterface::ClearSelection(bool whiten)
{
    // With whiten set, the selected piece's catalogue object gets its first colour reset to opaque
    // white before the selection is cleared.
    if (whiten) {
        const auto found = g_StuffObjects.find(g_selectedGoods.itemId);
        if (found != g_StuffObjects.end()) found->second->SetColor(1, 1, 1, 1);
    }
    g_selectedGoods.itemType = -1;
    g_selectedGoods.itemId = -1;
}

void CStoreInterface::HandleExits()
{
    if (Clicked(m_bExit)) {
        // Leaving from goods drops the total and empties the cart carousel. If the blind exists,
        // it also sets the blind's main-frame slot to the city map and starts it.
        if (m_mode == kGoods) {
            g_CartTotal = 0;
            ShowTotal();
            EmptyCartCarousel();
            if (g_pOverlayBlind && g_blind) {
                g_blind->m_slots[CBlind::kSlotMainFrame] = CPlaceInterface::s_cityMapTarget;
                g_blind->Start(1.0f, 7.0f, 0.1f, WorkPlaceTarget());
            }
        } else if (m_mode == kVariants) {
            m_mode = kBackToGoods;
        }
    }
    if (!Clicked(m_bExit2)) return;
    if (m_mode == kColour) {
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Hide();
        // The second exit's tween is reversed only when fully in, so a press halfway through does
        // not restart it. m_returnMode decides where colour mode goes back to: 1 means variants, 0
        // means goods.
        if (m_tweens[kExit2].GetState() == CManipulator::kAtEnd) m_tweens[kExit2].StartBack();
        if (m_returnMode == 1) {
            m_mode = kToVariants;
        } else {
            m_mode = kBackToGoods;
            ClearSelection(true);
        }
    } else if (m_mode == kVariants) {
        m_mode = kBackToGoods;
        // Puts the Next button's label back to the store's t_b_next text.
        if (m_bNext && g_pPlaceGameCore) m_bNext->SetText(KeyedText(g_pPlaceGameCore, L"k_storeinterface", L"t_b_next"));
        if (g_selectedGoods.itemId != -1) ClearSelection(true);
    }
}

void CStoreInterface::Select(const CItem& item) { g_selectedGoods = EntryOf(item); }

void CStoreInterface::HandleNext()
{
    if (!Clicked(m_bNext)) return;
    // Any press starts the fade, but the press does nothing further until the Next tween has fully
    // arrived.
    g_StoreFadeStarted = 1;
    if (m_tweens[kNext].GetState() != CManipulator::kAtEnd) return;
    if (m_mode == kGoods) {
        CTicket* card = Carousel()->CurrentTicket();
        CItem* item = card ? ItemOf(card->m_subject) : nullptr;
        // A missing item or an unqualified card cannot be bought, and the player gets a message
        // instead.
        if (!item || card->m_state == CTicket::kUnqualified) {
            ShowMessage(L"YouCantBuyItNow", 1);
            return;
        }
        // Goods without their own variant row go straight to the colour window, with m_returnMode
        // 0 so that backing out leads to goods. Goods with a variant row open it.
        g_pVariantCarousel = item->m_ownCarousel.get();
        if (!g_pVariantCarousel) {
            m_mode = kToColour;
            m_returnMode = 0;
            Select(*item);
        } else {
            m_mode = kToVariants;
        }
    } else if (m_mode == kVariants && g_pVariantCarousel) {
        CTicket* card = g_pVariantCarousel->CurrentTicket();
        CItem* item = card ? ItemOf(card->m_subject) : nullptr;
        if (!item) return;
        // An owned variant would be paid in full and sold back at 30 %: nothing to gain.
        if (card->m_state == CTicket::kOwned) {
            ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
            return;
        }
        Select(*item);
        // Flowers and pictures skip the colour window and go straight into the cart.
        if (Colourless(g_selectedGoods.itemType)) {
            m_mode = kBackToGoods;
            PutSelectedInCart();
        } else {
            m_mode = kToColour;
            m_returnMode = 1;
        }
    }
}

void CStoreInterface::FollowTweens()
{
    // Plus and minus ride at the curved panel's height.
    if (m_bPlus && m_panelDownCurved) m_bPlus->SetPositionZ3D(m_panelDownCurved->GetPosition3D().z);
    if (m_bMinus && m_panelDownCurved) m_bMinus->SetPositionZ3D(m_panelDownCurved->GetPosition3D().z);
    const float next = m_tweens[kNext].GetValue();
    // Next and its backing follow the kNext value and are visible while that tween is not idle.
    const int nextShown = m_tweens[kNext].GetState() != CManipulator::kIdle;
    for (qelgame::CGUIBaseObject* o : {static_cast<qelgame::CGUIBaseObject*>(m_bNext), m_backBNext})
        if (o) {
            o->SetPositionZ3D(next);
            o->SetVisible(nextShown);
        }
    ApplyBezierTween(m_tweens[kPanel], kSlideA, m_panelDownCurved, ETweenAxis::Z);
    // Each row's card value is the curve's value at its tween's T, plus g_carouselBaseY.
    Carousel()->SetCardValue(BezierTweenValue(kSlideA, m_tweens[kGoodsSlide].GetT()) + g_carouselBaseY);
    ApplyBezierTween(m_tweens[kPay], m_payRecord, m_bPay, ETweenAxis::X);
    ApplyBezierTween(m_tweens[kExit], m_exitRecord, m_bExit, ETweenAxis::X);
    ApplyBezierTween(m_tweens[kExit2], m_exit2Record, m_bExit2, ETweenAxis::X);
    for (qelgame::CGUIBaseObject* o : {m_cartBack, static_cast<qelgame::CGUIBaseObject*>(m_bUp), static_cast<qelgame::CGUIBaseObject*>(m_bDown)})
        ApplyBezierTween(m_tweens[kCart], kSlideB, o, ETweenAxis::Z);
    // The slider moves with the cart tween but along its own record.
    ApplyBezierTween(m_tweens[kCart], m_sliderRecord, m_slider, ETweenAxis::Z);
    ApplyBezierTween(m_tweens[kTotal], kSlideC, m_totalToPay, ETweenAxis::Z);
    ApplyBezierTween(m_tweens[kTotal], kSlideC, m_moneyToPay, ETweenAxis::Z);
    if (g_pVariantCarousel)
        g_pVariantCarousel->SetCardValue(BezierTweenValue(kSlideA, m_tweens[kVariantsSlide].GetT()) + g_carouselBaseY);
    m_cartCarousel->SetCardValue(BezierTweenValue(kSlideB, m_tweens[kCart].GetT()) + g_carouselBaseY);
    // The totals are hidden while their tween is idle.
    const int totalShown = m_tweens[kTotal].GetState() != CManipulator::kIdle;
    if (m_totalToPay) m_totalToPay->SetVisible(totalShown);
    if (m_moneyToPay) m_moneyToPay->SetVisible(totalShown);
}
