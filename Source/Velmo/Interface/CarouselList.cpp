// SPDX-License-Identifier: GPL-3.0-or-later
// The cart list: a click on a card takes its entry and price out of the cart.
#include <algorithm>

#include "Carousel.h"
#include "CardSubject.h"
#include "Ticket.h"
#include "UniHint.h"
#include "qelgame/GUILabel.h"

int32_t g_CartTotal = 0;

void CCarousel::RemoveListEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(m_listTickets.size())) return;
    CTicket* ticket = m_listTickets[index];
    ICardSubject* subject = ticket->m_subject;
    if (subject && m_owner && m_owner->goods) {
        auto& goods = *m_owner->goods;
        auto entry = std::find_if(goods.begin(), goods.end(),
                                  [id = subject->ItemID()](const SCartEntry& e) { return e.itemId == id; });
        // An entry that is not in the cart takes nothing off the total.
        if (entry != goods.end()) {
            g_CartTotal -= entry->price;
            if (m_owner->totalLabel) m_owner->totalLabel->SetText(static_cast<int>(g_CartTotal));
            goods.erase(entry);
        }
    }
    if (subject && subject->CardTicket() == ticket) subject->SetCardTicket(nullptr);
    m_listTickets.erase(m_listTickets.begin() + index);
    delete ticket;

    // Indices after the removed card have moved.
    m_selection = -1;
    m_current = -1;
    if (m_hoveredRank != -1) {
        m_hoveredRank = -1;
        if (g_uniHint) g_uniHint->Hide();
    }
    BuildDrawOrder();
}
