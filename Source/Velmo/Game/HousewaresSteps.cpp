// Steps the kept goods share.
#include "HousewaresSteps.h"

#include "Article.h"
#include "Carousel.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "SoaringDigits.h"
#include "Ticket.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

// An empty key or no character gives NoKey before any lookup; Added and Already both map to
// Written, so a repeated purchase reports the same as the first.
EReqFlag AddSatisfiedReqFlag(const CItem& item) {
    if (item.m_satisfiedReq.empty() || !g_pPersonage) return EReqFlag::NoKey;
    const int id = CVelmo::GetRequirementId(item.m_satisfiedReq);
    switch (g_pPersonage->AddFlagResult(id)) {
    case CPersonage::EFlagAdd::Added:
    case CPersonage::EFlagAdd::Already: return EReqFlag::Written;
    case CPersonage::EFlagAdd::Full: return EReqFlag::Full;
    // Any other answer from AddFlagResult ends as Unknown.
    default: return EReqFlag::Unknown;
    }
}

// Without a card, a carousel or a character nothing is given back; cards of the carousel that are
// not owned are skipped.
void TradeIn(const CItem& item, int ownedType) {
    if (!item.m_ticket || !item.m_ticket->m_owner || !g_pPersonage) return;
    for (CTicket* ticket : item.m_ticket->m_owner->Tickets()) {
        if (!ticket || ticket->m_state != kTicketOwned) continue;
        ticket->m_state = kTicketAvailable;
        if (ticket->m_item) {
            // The refund is the value RemMemForPurchasedItem returns, cut to int, shown and added
            // to money; e.g. a stored 300.0 from TradeInValue(1000) pays back 300.
            const int amount =
                static_cast<int>(g_pPersonage->RemMemForPurchasedItem(ownedType, ticket->m_item->ItemID()));
            ShowMoneyDigit(amount);
            g_pPersonage->Data().money += amount;
        }
        return;   // only the first owned card is given back
    }
}

// Does nothing without a character.
void GainHappiness(const CArticle& article) {
    if (!g_pPersonage) return;
    g_pPersonage->Data().happiness += article.m_happiness;
    g_pPersonage->MoveHudBarsSmoothly();
}

// Computed in double, then narrowed: a cost of 1000 gives 300.0f, 999 gives 299.7f.
float TradeInValue(int cost) { return static_cast<float>(static_cast<double>(cost) * 0.3); }
