// SPDX-License-Identifier: GPL-3.0-or-later
// Housewares: the purchase and the fridge fill.
#include "Housewares.h"

#include <algorithm>

#include "ColorObj.h"
#include "HomeObjects.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"

namespace {
// The fridge and TV groups each get flags of their own after a purchase; a fridge purchase also
// fills the bought model with stored food.
constexpr int kFridgeGroup = 44;
constexpr int kTvGroup = 26;
// Groups in this list go through TradeIn before the card is marked owned; TradesIn scans it in a
// plain loop.
constexpr int kTradeInGroups[] = {18, 19, 26, 44};

bool TradesIn(int groupId) {
    for (int g : kTradeInGroups)
        if (g == groupId) return true;
    return false;
}
} // namespace

// Refusals come in this order: an owned card shows a message and returns 0; an unqualified card or
// a zero m_applianceMark returns 0 with no message; the base purchase must then succeed before any
// player data changes. hours and showDigit are ignored.
int CHousewares::Purchase(float /*hours*/, int /*showDigit*/) {
    if (m_ticket && m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
        return 0;
    }
    if (m_ticket && m_ticket->m_state == kTicketUnqualified) return 0;
    if (!m_applianceMark) return 0;
    if (!CArticle::Purchase(0.0f, 1)) return 0;

    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    g_pPersonage->SpendTime(0.0f, m_happiness, 0.0f, 0.0f);
    // The counter is raised before the compare, so the flag is set on the third appliance only,
    // not on later ones.
    if (++fields.AppliancesBought() == 3) g_pPersonage->SetFlagByName(L"SubTaskBuyThreeUnitsOfHouseholdAppliances");
    AddSatisfiedReqFlag(*this);
    if (m_stuffType == kStuffKitchen) fields.KitchenStuff(m_groupId).itemId = m_itemId;
    if (m_stuffType == kStuffAppartment) RecordInHome(fields.HomeStuff(m_groupId));
    ShowMessage(L"YouJustBuySomething", 1);

    // OwnedType gives -1 for groups that are not recorded; such groups skip the trade-in, the
    // owned card state and the purchase memory, but the TV and fridge flags below still apply.
    const int type = OwnedType(m_groupId);
    if (type >= 0) {
        if (TradesIn(m_groupId)) TradeIn(*this, type);
        SetCardState(*this, kTicketOwned);
        g_pPersonage->SetMemForPurchasedItem(type, m_itemId, TradeInValue(m_cost));
    }
    if (m_groupId == kTvGroup) g_pPersonage->SetFlagByName(L"TV");
    if (m_groupId == kFridgeGroup) {
        if (fields.KitchenStuff(kFridgeGroup).itemId != -1) FillFridge(m_itemId);
        g_pPersonage->SetFlagByName(L"Refrigerator");
        g_pPersonage->SetFlagByName(L"SubTaskPurchaseFridge");
    }
    return 1;
}

// The home's object of the piece is the one the colour step painted: its colours go with the piece.
void CHousewares::RecordInHome(SFurnishing& slot) const {
    // The item id is stored even when there is no home object; the slot's colours are then left as
    // they were.
    slot.itemId = m_itemId;
    const auto found = g_StuffObjects.find(m_itemId);
    if (found == g_StuffObjects.end() || !found->second) return;
    // Two colours of four floats fill slot.colors[0..7]: colour c goes to indices c*4 to c*4+3, so
    // colour 1 lands in 4..7.
    for (int c = 0; c < 2; ++c) {
        const SColorRGBA& colour = found->second->GetColor(c);
        const float rgba[4] = {colour.r, colour.g, colour.b, colour.a};
        std::copy(rgba, rgba + 4, slot.colors + c * 4);
    }
}

void CHousewares::FillFridge(int itemId) {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    int capacity = 0;
    int32_t* own = fields.FridgeSlots(itemId, &capacity);
    if (!own) return;   // not a fridge model
    // Food beyond the model's capacity is dropped: 9 stored items in a 6-slot model leave a count
    // of 6, and slots 0..5 are set to 1.
    if (d.kitchenFoodCount > capacity) d.kitchenFoodCount = capacity;
    for (int i = 0; i < d.kitchenFoodCount; ++i) own[i] = 1;
    // The slots of every other listed model are cleared, so only the bought fridge holds food; the
    // model whose array is own is skipped.
    for (int model : {5001, 5002, 5003}) {
        int n = 0;
        int32_t* other = fields.FridgeSlots(model, &n);
        if (other == own) continue;
        for (int i = 0; i < n; ++i) other[i] = 0;
    }
}
