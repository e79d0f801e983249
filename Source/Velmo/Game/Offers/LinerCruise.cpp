// SPDX-License-Identifier: GPL-3.0-or-later
// Liner trips and sea outings.
#include "LinerCruise.h"

#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

int CLinerCruise::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    if (qelxml::HasAttr(element, L"OutIntoSea")) m_outIntoSea = 1;
    return 1;
}

void CLinerCruise::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddRequirements(m_requirements);
}

int CLinerCruise::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!m_ticket) return 1;
    if (m_ticket->m_state == kTicketUnqualified) {
        ShowMessage(L"YouAreNeedBoat", 1);
        return 0;
    }
    if (m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouCanDoThisTommorow", 1);
        return 0;
    }
    if (!CArticle::Purchase(-10.0f, 1) || !g_pPersonage) return 0;
    // The pay step has checked the same ten hours; were the time refused
    // here anyway, the fee would stay paid.
    if (!g_pPersonage->SpendTime(-10.0f, m_happiness, -20.0f, -10.0f)) return 0;
    m_ticket->m_state = kTicketOwned;
    PostOfferFeed(*this, 20, m_nameWithArticle, {});
    CPersonageFields fields(g_pPersonage->Data());
    if (m_outIntoSea) ++fields.SeaOutings();
    else ++fields.LinerTrips();
    if (fields.LinerTrips() == 5) g_pPersonage->SetFlagByName(L"FiveWalksOnLiner");
    // The flag's name says ten; the quay gives it at the fifth outing.
    if (fields.SeaOutings() == 5) g_pPersonage->SetFlagByName(L"TenSail");
    if (fields.SeaOutings() == 10) g_pPersonage->SetFlagByName(L"SubTaskTakeTenSeaEscape");
    return 0;
}
