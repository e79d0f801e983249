// SPDX-License-Identifier: GPL-3.0-or-later
// Food packages: keys, hint and filling the fridge.
#include "FoodPackage.h"

#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Random.h"
#include "qelcore/Xml.h"

int CFoodPackage::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    m_amountOfFood = qelxml::AttrInt(element, L"AmountOfFood", m_amountOfFood);
    return 1;
}

void CFoodPackage::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

// An owned card returns 1 without buying anything. The room check comes before payment, so a full
// fridge costs nothing.
int CFoodPackage::Purchase(float /*hours*/, int /*showDigit*/) {
    if (m_ticket && m_ticket->m_state == kTicketUnqualified) {
        ShowMessage(L"YouMustHaveFridge", 1);
        return 0;
    }
    if (m_ticket && m_ticket->m_state == kTicketOwned) return 1;
    if (!g_pPersonage) return 0;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    int capacity = 0;
    int32_t* slots = fields.FridgeSlots(fields.FridgeModel(), &capacity);
    // Without slots the capacity counts as 0. With slots, a capacity of 10, 7 units stored and a
    // package of 4 leaves room for 3, so the package is refused.
    if (!slots) capacity = 0;
    if (capacity - d.kitchenFoodCount < m_amountOfFood) {
        ShowMessage(L"NoPlaceAtFridge", 1);
        return 0;
    }
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    d.kitchenFoodCount += m_amountOfFood;
    g_pPersonage->SpendTime(0.0f, m_happiness, 0.0f, 0.0f);
    int left = m_amountOfFood;
    for (int i = 0; i < capacity && left > 0; ++i) {
        if (slots[i] != 0) continue;
        // Only empty slots are filled. For a draw in 0..1 the kind is 1, 2 or 3.
        slots[i] = 1 + static_cast<int>(2.99f * qel::Rand01());
        --left;
    }
    // Returns 0 when the free slots ran out before every unit was placed, even though the payment
    // and the raised food count stand.
    return left > 0 ? 0 : 1;
}
