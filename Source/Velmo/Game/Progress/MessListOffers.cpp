// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the offers post: a job taken, a purchase, a visit.
#include "Item.h"
#include "MessList.h"
#include "Personage.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"

namespace {
CMessList* s_connected = nullptr;   // the feed the offers' lines go to

const wchar_t* OrNone(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }
} // namespace

void CMessList::ConnectOffers() { s_connected = this; }

void CMessList::DisconnectOffers() {
    if (s_connected == this) s_connected = nullptr;
}

CMessList* CMessList::OffersFeed() { return s_connected; }

void CMessList::PostOffer(int type, const std::wstring& itemName, const std::wstring& location, const CItem& item,
                          const std::wstring& statsName, const std::wstring& statsValue) {
    if (!g_pPersonage || !item.m_ticket) return;
    const SPersonageData& d = g_pPersonage->Data();
    const std::wstring user = qelcore::ReadUtf16Field(d.name, std::size(d.name));
    const std::wstring text = BuildMessageText(type, user.c_str(), itemName.c_str(), OrNone(location),
                                               OrNone(statsName), OrNone(statsValue));
    // The card's icon goes with the card when its place is released; the line
    // keeps a copy of its own (the model data is shared, not loaded again).
    qelgame::CStaticObject3D* icon = nullptr;
    if (item.m_ticket->m_icon && item.m_ticket->m_icon->IsLoaded())
    {
        icon = new qelgame::CStaticObject3D(*item.m_ticket->m_icon);
        icon->SetParent(nullptr);
    }
    AddMessage(text, icon, kOfferIconHeight, item.m_icoName, icon ? 1 : 0);
}
