// SPDX-License-Identifier: GPL-3.0-or-later
// The store's modes: which slides run in each and when the next mode begins.
//   0 back to the goods -> 1 goods -> 2 to the variants -> 3 variants -> 4 to the colour step -> 5 colour step
#include "Carousel.h"
#include "ColorObj.h"
#include "Ticket.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "Item.h"
#include "OfferSteps.h"
#include "StoreInterface.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"

namespace {

using T = CStoreInterface;
// Idle and AtEnd read a slide's state; Start and Back act only from those states, so calling them
// every frame starts or reverses a slide once and leaves a running one alone.
bool Idle(const CManipulator& m) { return m.GetState() == CManipulator::kIdle; }
bool AtEnd(const CManipulator& m) { return m.GetState() == CManipulator::kAtEnd; }
void Start(CManipulator& m) { if (Idle(m)) m.Start(); }
void Back(CManipulator& m) { if (AtEnd(m)) m.StartBack(); }

// The colour window is closed while its main slide-in curve is idle.
bool ColourWindowClosed()
{
    // A missing colour window, or one without its main curve, counts as closed.
    const CCurveMan* curve = g_pColorWinMoreFlex ? g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain) : nullptr;
    return !curve || curve->GetState() == CCurveMan::kIdle;
}

} // namespace

// Runs every frame: each mode starts or reverses its slides and moves to the next mode once the
// slide it waits on has settled.
void CStoreInterface::StepMode()
{
    auto& m = m_tweens;
    switch (m_mode) {
    case kBackToGoods:
        Back(m[kExit2]);
        // The next button slides back first; only once it is idle do the panel and the variants
        // reverse, and the goods mode returns when the panel is idle.
        if (AtEnd(m[kNext])) m[kNext].StartBack();
        else if (Idle(m[kNext])) {
            Back(m[kPanel]);
            Back(m[kVariantsSlide]);
        }
        if (Idle(m[kPanel])) m_mode = kGoods;
        break;
    case kGoods: StepGoodsMode(); break;
    case kToVariants: StepToVariants(); break;
    case kVariants:
        // For goods types 40 and 12 the next button takes the colour window's OK caption.
        if (m_bNext && g_selectedGoods.itemType != -1 &&
            (g_selectedGoods.itemType == 40 || g_selectedGoods.itemType == 12))
            m_bNext->SetText(KeyedText(g_pPlaceGameCore, L"k_colorwin", L"t_b_ok"));
        if (AtEnd(m[kPanel])) Start(m[kNext]);
        // The variant slides wait while the colour window is still open.
        if (ColourWindowClosed()) {
            Start(m[kVariantsSlide]);
            Start(m[kPanel]);
            Start(m[kExit2]);
        }
        // The carousel's current card is selected every frame, so scrolling it changes the
        // selection.
        if (g_pVariantCarousel)
            if (CTicket* card = g_pVariantCarousel->CurrentTicket())
                if (CItem* item = ItemOf(card->m_subject)) Select(*item);
        break;
    case kToColour: StepToColour(); break;
    case kColour: OpenColourStep(); break;
    default: break;
    }
}

void CStoreInterface::StepGoodsMode()
{
    auto& m = m_tweens;
    // Like the variants mode, the goods slides wait for the colour window to close.
    if (!ColourWindowClosed()) return;
    Start(m[kPanel]);
    Start(m[kGoodsSlide]);
    if (AtEnd(m[kPanel])) Start(m[kNext]);
    // The slides cascade: the cart starts once the panel is past halfway, the total when the cart
    // ends, the pay button past half of the total, and the exit past half of the pay button.
    if (m[kPanel].GetT() > 0.5f) Start(m[kCart]);
    if (AtEnd(m[kCart])) Start(m[kTotal]);
    if (m[kTotal].GetT() > 0.5f) Start(m[kPay]);
    if (m[kPay].GetT() > 0.5f) Start(m[kExit]);
}

void CStoreInterface::StepToVariants()
{
    auto& m = m_tweens;
    if (AtEnd(m[kNext])) m[kNext].StartBack();
    else if (Idle(m[kNext])) {
        Back(m[kPanel]);
        Back(m[kGoodsSlide]);
    }
    Back(m[kPay]);
    // The exits and the total reverse only as the slide before them drops under halfway, the
    // reverse of the goods cascade.
    if (m[kPay].GetT() < 0.5f && AtEnd(m[kExit])) m[kExit].StartBack();
    if (m[kExit].GetT() < 0.5f && AtEnd(m[kTotal])) m[kTotal].StartBack();
    if (Idle(m[kTotal]) && AtEnd(m[kCart])) m[kCart].StartBack();
    if (Idle(m[kCart]) && Idle(m[kPanel])) m_mode = kVariants;
}

void CStoreInterface::StepToColour()
{
    auto& m = m_tweens;
    Back(m[kPay]);
    if (Idle(m[kPay])) Back(m[kTotal]);
    if (m[kPay].GetT() < 0.5f) Back(m[kExit]);
    if (Idle(m[kTotal])) Back(m[kCart]);
    // Only after the cart has gone does the next button reverse, then the panel, both slides and
    // both exits.
    if (Idle(m[kCart])) {
        if (AtEnd(m[kNext])) m[kNext].StartBack();
        else if (Idle(m[kNext]))
            for (ETween t : {kPanel, kVariantsSlide, kGoodsSlide, kExit2, kExit}) Back(m[t]);
    }
    if (Idle(m[kCart]) && Idle(m[kPanel])) m_mode = kColour;
}

// The colour window opens on the piece's preview object; a piece without one
// goes into the cart uncoloured rather than open the window on nothing.
void CStoreInterface::OpenColourStep()
{
    if (!GetVisible()) return;
    // With the window already visible only the second exit is started, so repeated calls open the
    // window once.
    if (g_pColorWinMoreFlex && !g_pColorWinMoreFlex->GetVisible()) {
        const auto found = g_StuffObjects.find(g_selectedGoods.itemId);
        if (found == g_StuffObjects.end()) {
            qelcore::LogWarning(L"No preview object for item " + std::to_wstring(g_selectedGoods.itemId) +
                                L": put in the cart uncoloured.");
            PutSelectedInCart();
            return;
        }
        g_pColorWinMoreFlex->ShowForObject(found->second, 1, 0);
    }
    Start(m_tweens[kExit2]);
}
