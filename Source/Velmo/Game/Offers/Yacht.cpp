// SPDX-License-Identifier: GPL-3.0-or-later
// Yachts: keys, description, hint and the purchase.
#include "Yacht.h"

#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "Vehicle.h"
#include "ModelRegistry.h"

namespace {
constexpr int kOwnedYachtType = 27;
constexpr int kYachtTrophy = 8;
constexpr int kTrophyYachts = 5;   // ids 0..4
constexpr int kTaskYacht = 3;
} // namespace

int CYacht::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    m_description = VehicleDescription(element, core, false);
    return 1;
}

void CYacht::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

// Refuses unqualified and owned cards with a message before paying. The unqualified message
// differs from the vehicle one.
int CYacht::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!g_pPersonage || !m_ticket) return 0;
    if (m_ticket->m_state == kTicketUnqualified) {
        ShowMessage(L"YouAreNotCompleteAllRequirements", 1);
        return 0;
    }
    if (m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
        return 0;
    }
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    // Here the card is marked owned before happiness is gained and before the requirement flag is
    // added.
    SetCardState(*this, kTicketOwned);
    GainHappiness(*this);   // may go past 100: yachts are not clamped
    ShowBoughtMessage(*this);
    if (m_itemId == kTaskYacht) g_pPersonage->SetFlagByName(L"SubTaskBuyYacht");
    AddSatisfiedReqFlag(*this);
    SPersonageData& d = g_pPersonage->Data();
    // The record is marked owned before counting, so this yacht counts when its id is 0 to 4. For
    // example, the second of the five gives 2 / 5 × 100 = 40.
    CPersonageFields(d).Vehicle(EVehicleKind::Yacht, m_itemId).owned = 1;   // an id outside the records is logged
    int owned = 0;
    for (int id = 0; id < kTrophyYachts; ++id) owned += d.yachts[id].owned != 0 ? 1 : 0;
    ReportTrophy(kYachtTrophy, static_cast<float>(owned) / 5.0f * 100.0f);
    // Yachts are remembered with value 0; there is no trade-in here.
    g_pPersonage->SetMemForPurchasedItem(kOwnedYachtType, m_itemId, 0.0f);
    PostOfferFeed(*this, 8, m_nameWithArticle, {});
    return 1;
}
