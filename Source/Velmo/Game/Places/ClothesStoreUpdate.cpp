// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store's frame: scrollers and their hint, try-on, the cart, the
// buttons and the colour window, in the order the screen's rules need.
#include "ClothesStoreInterface.h"

#include "Article.h"
#include "Blind.h"
#include "Cart.h"
#include "CardScroller.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "ExchangeSort.h"
#include "Item.h"
#include "Personage.h"
#include "PlaceTutorial.h"
#include "UniCard.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
bool Hidden(const qelgame::CGUIForm* popup) { return !popup || !popup->GetVisible(); }
bool AtEnd(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kAtEnd; }
} // namespace

int CClothesStoreInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (GetVisible() && Hidden(m_workPopup.get()) && Hidden(m_workingWin.get())) {
        // A hint over the store takes the clicks, also the one that closes it (the hint
        // closes before the store's update of that frame): none reach the cards under it.
        const bool covered = (g_pOverlayBlind && g_pOverlayBlind->GetVisible()) || TutorialIsBusy();
        // Input is withheld on a covered frame and on the frame after it, through
        // m_coveredLastFrame.
        qelgame::CMouseCursor* input = covered || m_coveredLastFrame ? nullptr : cursor;
        m_coveredLastFrame = covered;
        StepCurvesAndExit(dt);
        StepScrollers(dt, input);
        PlaceControls();
        UpdateHint();
        TryOnPicked();
        SwitchShoeForm();
        if (g_pCart) g_pCart->Update(dt, input);
        HandleButtons(dt, input);
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Update(dt, input);
        SyncCart();
        PlayPanelSounds();
    }
    // The work popup and the working window update every frame with the real cursor, even while
    // the store is hidden or covered.
    if (m_workPopup) m_workPopup->Update(dt, cursor);
    if (m_workingWin) m_workingWin->Update(dt, cursor);
    return 0;
}

void CClothesStoreInterface::SortDrawOrder(int slot)
{
    // order and keys are written by card index, so each must hold at least as many entries as the
    // row has cards.
    const CardList& cards = m_cards[slot];
    std::vector<int>& order = m_drawOrder[slot];
    std::vector<float>& keys = m_depthKeys[slot];
    for (size_t i = 0; i < cards.size(); ++i) {
        order[i] = static_cast<int>(i);
        const qelgame::CStaticObject3D* panel = cards[i]->GetPanel();
        // A card without a panel sorts at depth 0. order starts as 0..n-1 and is sorted together
        // with the y keys.
        keys[i] = panel ? panel->GetPosition3D().y : 0.0f;
    }
    ExchangeSortAscending(keys, order);
}

void CClothesStoreInterface::StepScrollers(float dt, qelgame::CMouseCursor* cursor)
{
    for (int s = 0; s < kSlots; ++s) {
        if (!m_scrollers[s]) continue;
        m_scrollers[s]->Update(dt, cursor);
        // Cards are laid out again after the scroller moves them and before the draw order is
        // sorted by their new positions.
        for (auto& card : m_cards[s]) card->UpdateLayout();
        SortDrawOrder(s);
    }
    for (int s = 0; s < kSlots; ++s) {
        const int pressed = m_scrollers[s] ? m_scrollers[s]->GetPressedIndex() : -1;
        // One last index is shared by all rows, and -1 never replaces it. So the sound plays only
        // when the newly pressed index differs from the last one sounded.
        if (pressed == -1 || pressed == m_lastBrowseSound) continue;
        m_lastBrowseSound = pressed;
        if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"odegda", 0.0f, 1);
    }
}

void CClothesStoreInterface::UpdateHint()
{
    CItem* hovered = nullptr;
    for (int s = 0; s < kSlots; ++s) {
        const int i = m_scrollers[s] ? m_scrollers[s]->GetHoveredIndex() : -1;
        // Out-of-range indices are ignored. When several rows hover an item, the last row wins.
        if (i >= 0 && i < static_cast<int>(m_cards[s].size()))
            if (CItem* item = ItemOf(m_cards[s][static_cast<size_t>(i)]->GetSubject())) hovered = item;
    }
    // The hint is rebuilt only when the hovered item changes, not every frame.
    if (!g_pUniHint || hovered == m_hintItem) return;
    m_hintItem = hovered;
    if (!hovered) {
        g_pUniHint->Hide();
        return;
    }
    g_pUniHint->m_maxWidth = 220.0f;
    hovered->ShowHint(g_pUniHint, m_core);
    g_pUniHint->SetPosition(385.0f, 280.0f, 0);
}

void CClothesStoreInterface::HandleButtons(float dt, qelgame::CMouseCursor* cursor)
{
    // The clicks are cleared before the buttons update, so only this frame's presses are seen.
    m_clicks = {};
    if (m_exit) m_exit->Update(dt, cursor);
    for (int s = 0; s < kSlots; ++s)
        for (qelgame::CGUIButton* b : {m_left[s], m_right[s], m_paint[s]})
            if (b) b->Update(dt, cursor);
    HandleUndress(dt, cursor);
    const bool exitPressed = m_clicks.exit;
    // Charm is saved only while the last panel is fully in, so an exit press during a slide saves
    // nothing.
    if (exitPressed && AtEnd(m_curves[kPanel3].get()) && g_pPersonage) {
        // What is worn counts, not what was only tried on.
        SPersonageData& d = g_pPersonage->Data();
        int charm = 0;
        // Only worn pieces with an id count. For example, pieces worth 3 and 5 plus two empty rows
        // give 8.
        for (const SItemColors& worn : d.lookColors) charm += worn.itemId != -1 ? worn.value : 0;
        d.charmBonus = static_cast<float>(charm);
        KeepWornShoeForm();
        UpdateSkillFlags();
    }
    const SItemColors& accessory = m_tryOn[0];
    const int torso = m_tryOn[1].itemId;
    // Rows 2 and 3 depend only on whether they were touched; rows 0 and 1 add a test on the
    // tried-on item's id.
    Grey(m_paint[0], Touched(0) && !(accessory.itemId >= 20011 && accessory.itemId <= 20019));
    Grey(m_paint[1], Touched(1) && torso != 21021 && torso != 21022);
    Grey(m_paint[2], Touched(2));
    Grey(m_paint[3], Touched(3));

    // The exit slides back only from its rest; Step then closes the cart once it is past half way
    // back.
    if (exitPressed && AtEnd(m_curves[kExit].get())) m_curves[kExit]->StartBack();
    // A paint click is acted on only while the last button is fully in, since painting starts by
    // sending that button back.
    if (m_clicks.paint >= 0 && AtEnd(m_curves[kButton3].get())) StartPainting(m_clicks.paint);
}

bool CClothesStoreInterface::Touched(int slot) const
{
    return m_scrollers[slot] && m_scrollers[slot]->GetTouched();
}

void CClothesStoreInterface::StartPainting(int slot)
{
    CUniCard* card = CurrentCard(slot);
    // Without a current card in the row, the chain and the paint state stay as they were.
    if (!card) return;
    SetPaintChain();
    m_curves[kButton3]->StartBack();
    s_paintPart = s_figureParts[slot];
    // s_paintArticle is null when the card's subject is not a CArticle.
    s_paintArticle = dynamic_cast<CArticle*>(card->GetSubject());
    s_paintCard = card->GetIcon();
}
