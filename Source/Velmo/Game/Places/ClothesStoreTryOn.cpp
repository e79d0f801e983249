// SPDX-License-Identifier: GPL-3.0-or-later
// What the figure in the clothes store wears: picked cards, the torso rules,
// the shoe form of the body, taking a piece off, and the cart following picks.
#include "ClothesStoreInterface.h"

#include "Cart.h"
#include "CardScroller.h"
#include "Item.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "UniCard.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"

namespace {
constexpr int kTorso = 1, kPants = 2, kShoes = 3;
constexpr int kHeelCount = 6;   // the first female shoes change the body's form

bool LongTop(int id) { return id >= 21011 && id <= 21022; }
bool FullLengthTop(int id) { return id == 21021 || id == 21022; }

// Body codes 1, 3, 5, 6 and their shoe forms 11, 33, 55, 66.
int ShoeFormCode(int code, bool heels)
{
    if (heels) return code == 1 || code == 3 || code == 5 || code == 6 ? code * 11 : code;
    return code == 11 || code == 33 || code == 55 || code == 66 ? code / 11 : code;
}
} // namespace

void CClothesStoreInterface::Grey(qelgame::CGUIButton* button, bool enabled)
{
    if (!button) return;
    button->SetEnable(enabled ? 1 : 0);
    button->SetAlpha(enabled ? 1.0f : 0.5f);
}

CUniCard* CClothesStoreInterface::CurrentCard(int slot) const
{
    const CCardScroller* scroller = m_scrollers[slot].get();
    const CardList& cards = m_cards[slot];
    const int i = scroller ? scroller->GetCurrentIndex() : -1;
    return i >= 0 && i < static_cast<int>(cards.size()) ? cards[static_cast<size_t>(i)].get() : nullptr;
}

void CClothesStoreInterface::TryOnPicked()
{
    for (int s = 0; s < kSlots; ++s) {
        const CUniCard* card = CurrentCard(s);
        if (!card || !card->GetSubject() || !m_scrollers[s]->GetTouched()) continue;
        m_tryOn[s].itemId = card->GetSubject()->ItemID();
        if (m_undress[s]) {
            m_undress[s]->SetVisible(1);
            m_undress[s]->SetEnable(1);
        }
    }
    const int torso = m_tryOn[kTorso].itemId;
    if (!LongTop(torso)) return;
    // Long coats and dresses cover the pants; the longest the shoes too.
    m_tryOn[kPants].itemId = -1;
    if (FullLengthTop(torso)) m_tryOn[kShoes].itemId = -1;
    Grey(m_undress[kPants], false);
    s_lastPicked[kPants] = -1;
    if (const CUniCard* pants = CurrentCard(kPants); pants && g_pCart) g_pCart->RemoveItem(ItemOf(pants->GetSubject()));
    if (m_scrollers[kPants]) m_scrollers[kPants]->ClearTouched();
}

bool CClothesStoreInterface::IsHeel(int itemId) const
{
    if (m_set != 0 || itemId == -1) return false;
    const CardList& shoes = m_cards[kShoes];
    for (size_t i = 0; i < shoes.size() && i < kHeelCount; ++i)
        if (shoes[i]->GetSubject() && shoes[i]->GetSubject()->ItemID() == itemId) return true;
    return false;
}

void CClothesStoreInterface::SetShoeForm(bool heels)
{
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    const int code = ShoeFormCode(fields.BodyTypeCode(), heels);
    fields.ShoeForm() = heels ? 1 : 0;
    if (code == fields.BodyTypeCode()) return;
    fields.BodyTypeCode() = code;
    g_pPersonage->SyncImageLook();
}

void CClothesStoreInterface::SwitchShoeForm()
{
    if (!g_pPersonage || g_pPersonage->Data().gender != 0) return;
    const CCardScroller* shoes = m_scrollers[kShoes].get();
    if (!shoes || !shoes->GetTouched()) return;
    const int i = shoes->GetCurrentIndex();
    SetShoeForm(i >= 0 && i < kHeelCount);
}

// Leaving or taking the shoes off: the form follows the shoes actually worn.
void CClothesStoreInterface::KeepWornShoeForm()
{
    if (!g_pPersonage || g_pPersonage->Data().gender != 0) return;
    SetShoeForm(IsHeel(g_pPersonage->Data().lookColors[kShoes].itemId));
}

void CClothesStoreInterface::SyncCart()
{
    if (!g_pCart) return;
    for (int s = 0; s < kSlots; ++s) {
        const CCardScroller* scroller = m_scrollers[s].get();
        const CUniCard* card = CurrentCard(s);
        if (!scroller || !scroller->GetTouched() || !card) continue;
        const int i = scroller->GetCurrentIndex();
        if (i == s_lastPicked[s]) continue;
        s_lastPicked[s] = i;
        g_pCart->RemoveItem(ItemOf(card->GetSubject()));
        g_pCart->AddCard(card->GetIcon(), ItemOf(card->GetSubject()));
    }
}

void CClothesStoreInterface::ForgetPicks()
{
    for (int s = 0; s < kSlots; ++s) {
        if (m_scrollers[s]) m_scrollers[s]->ClearTouched();
        s_lastPicked[s] = -1;
    }
}

bool CClothesStoreInterface::UndressAllowed(int slot) const
{
    const int id = m_tryOn[slot].itemId;
    return id != -1 && id != kBareId[slot] && m_scrollers[slot] && m_scrollers[slot]->GetTouched();
}

// A click takes the piece off (its handler); the button greys as it stood before the click.
void CClothesStoreInterface::HandleUndress(float dt, qelgame::CMouseCursor* cursor)
{
    for (int s = 0; s < kSlots; ++s) {
        qelgame::CGUIButton* button = m_undress[s];
        if (!button) continue;
        const bool enabled = UndressAllowed(s);
        button->Update(dt, cursor);
        Grey(button, enabled);
    }
}

void CClothesStoreInterface::TakeOff(int slot)
{
    const SItemColors* worn = g_pPersonage ? g_pPersonage->Data().lookColors : nullptr;
    m_tryOn[slot].itemId = worn ? worn[slot].itemId : -1;
    s_lastPicked[slot] = -1;
    if (const CUniCard* card = CurrentCard(slot); card && g_pCart) g_pCart->RemoveItem(ItemOf(card->GetSubject()));
    if (m_scrollers[slot]) m_scrollers[slot]->ClearTouched();
    // Without the long top the pants and shoes it covered come back.
    if (slot == kTorso && worn)
        for (int covered : {kPants, kShoes})
            if (m_tryOn[covered].itemId == -1 && !(m_scrollers[covered] && m_scrollers[covered]->GetTouched()))
                m_tryOn[covered].itemId = worn[covered].itemId;
    if (slot == kShoes) KeepWornShoeForm();
}
