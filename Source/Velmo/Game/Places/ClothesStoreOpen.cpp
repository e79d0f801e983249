// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the clothes store (its first-visit hint) and drawing it: rows of
// cards, the figure wearing the try-on, the buttons and the cart.
#include "ClothesStoreInterface.h"

#include <cstring>

#include "Cart.h"
#include "CardScroller.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "UniCard.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "Blind.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"

namespace {
// The anchor marks where the figure stands; the figure is drawn from its middle.
constexpr float kFigureLift = 110.0f;
constexpr int kFirstGroup = 101;

SItemColors Bare()
{
    SItemColors r;
    for (float& c : r.colors) c = 1.0f;
    return r;
}
} // namespace

void CClothesStoreInterface::Open(int /*unused*/)
{
    if (!GetVisible()) SetVisible(1);
    if (g_pCart) {
        g_pCart->BelongTo(g_pPersonage);
        g_pCart->Reset();
    }
    for (auto& curve : m_curves) curve->Reset();
    SetOpeningChain();
    for (int s = 0; s < kSlots; ++s) {
        m_tryOn[s] = Bare();
        s_lastPicked[s] = -1;
        s_lastScrollerState[s] = CCurveMan::kIdle;
    }
    m_curves[kPanel0]->Start();
    m_curves[kScroller0]->Start();
    for (auto& scroller : m_scrollers)
        if (scroller) scroller->ClearTouched();
    if (g_pPersonage) {
        const SItemColors* worn = g_pPersonage->Data().lookColors;
        for (int s = 0; s < kSlots; ++s) {
            m_tryOn[s].itemId = worn[s].itemId;
            // The figure shows the worn pieces in their own colours.
            if (CColorObj* part = CVelmo::GetBodyTypeCode(kFirstGroup + s, worn[s].itemId)) {
                const float* c = worn[s].colors;
                part->SetColor(c[0], c[1], c[2], c[3]);
                part->SetColor2(c[4], c[5], c[6], c[7]);
                part->SetColor3(c[8], c[9], c[10], c[11]);
            }
        }
    }
    s_current = this;
    if (g_pCart) g_pCart->m_afterCheckout = [] {
        if (s_current) s_current->ForgetPicks();
    };
    s_paintPart = nullptr;
    s_paintArticle = nullptr;
    s_paintCard = nullptr;
    m_leaving = 0;
    m_lastBrowseSound = -1;
    m_hintItem = nullptr;
    qelcore::LogInfo(m_set == 1 ? L"Clothes store opened: male catalogues."
                                : L"Clothes store opened: female catalogues.");
}

void CClothesStoreInterface::ShowTutorialHint()
{
    if (!m_place || !g_pPersonage) return;
    if (CPersonageFields(g_pPersonage->Data()).VisitState(m_place->m_buildingType) != 0) return;
    TutorialShowHintByKey(L"t_hint_mag_odejda", {0.0f, 0.0f, 0.0f});
    if (!TutorialIsBusy() || !g_pOverlayBlind) return;
    TutorialSetOnFinished(&CPlaceInterface::OnPlaceHintFinished);
    g_pOverlayBlind->ShowAtAlpha(0.5f);
}

void CClothesStoreInterface::RenderFigure()
{
    if (!m_persBase) return;
    const qelmath::Vec3 anchor = FigureAnchor();
    m_persBase->SetPosition3D(anchor);
    SImageOutfit outfit{};
    static_assert(sizeof outfit == sizeof m_tryOn);
    std::memcpy(&outfit, m_tryOn, sizeof outfit);
    // The try-on keeps the parts' own colours: painting shows on them at once.
    const auto parts = CVelmo::ApplyImageItems(qelmath::Vec3(anchor.x, anchor.y, anchor.z + kFigureLift), outfit,
                                               1, 0, 0.0f, 0);
    for (int s = 0; s < kSlots; ++s) s_figureParts[s] = parts[static_cast<size_t>(s)];
}

// The cards from the back to the front. A card's name and price show only where
// they are wholly on the card and no card in front of it nor a browse arrow covers them.
void CClothesStoreInterface::RenderRow(int slot)
{
    const int hovered = m_scrollers[slot] ? m_scrollers[slot]->GetHoveredIndex() : -1;
    const std::vector<int>& order = m_drawOrder[slot];
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = static_cast<size_t>(order[k]);
        const bool texts = TextsClear(slot, k);
        m_textsShown[slot][i] = texts;
        m_cards[slot][i]->RenderParts(order[k] == hovered, texts);
    }
}

bool CClothesStoreInterface::TextsClear(int slot, size_t drawn) const
{
    const std::vector<int>& order = m_drawOrder[slot];
    const CUniCard& card = *m_cards[slot][static_cast<size_t>(order[drawn])];
    float l = 0, b = 0, r = 0, t = 0, pl = 0, pb = 0, pr = 0, pt = 0;
    if (!card.GetTextsRect(l, b, r, t)) return true;
    if (!card.GetPanelRect(pl, pb, pr, pt) || l < pl || r > pr || b < pb || t > pt) return false;
    auto covers = [&](float ol, float ob, float orr, float ot) { return ol < r && l < orr && ob < t && b < ot; };
    for (size_t k = drawn + 1; k < order.size(); ++k)
        if (m_cards[slot][static_cast<size_t>(order[k])]->GetPanelRect(pl, pb, pr, pt) && covers(pl, pb, pr, pt))
            return false;
    for (const qelgame::CGUIButton* arrow : {m_left[slot], m_right[slot]})
        if (arrow && arrow->GetRect(pl, pb, pr, pt) && covers(pl, pb, pr, pt)) return false;
    return true;
}

int CClothesStoreInterface::Render()
{
    if (GetVisible()) {
        if (m_background) m_background->Render();
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Render();
        if (m_persBase) m_persBase->Render();
        CPlaceInterface::RenderBars();
        for (qelgame::CGUIBaseObject* back : m_backs)
            if (back) back->Render();
        for (int s = 0; s < kSlots; ++s) RenderRow(s);
        RenderFigure();
        for (int s = 0; s < kSlots; ++s)
            for (qelgame::CGUIButton* b : {m_left[s], m_right[s]})
                if (b) b->Render();
        if (m_exit) m_exit->Render();
        // A row's paint and undress buttons slid out (before they come in, while painting)
        // rest half past the right edge: not drawn there.
        for (int s = 0; s < kSlots; ++s)
            if (m_curves[kButton0 + s]->GetState() != CCurveMan::kIdle)
                for (qelgame::CGUIButton* b : {m_paint[s], m_undress[s]})
                    if (b) b->Render();
        if (g_pCart) g_pCart->Render();
    }
    if (m_workingWin) m_workingWin->Render();
    if (m_workPopup) m_workPopup->Render();
    return 1;
}
