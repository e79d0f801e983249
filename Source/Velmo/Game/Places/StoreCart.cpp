// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreCart.h"

#include <algorithm>

#include "Carousel.h"
#include "Item.h"
#include "Ticket.h"

namespace {
// Where the cart's cards rest; Load spreads the cart's path 150 to either side of it.
constexpr float kCartRest = -34.0f;
} // namespace

CStoreCart::CStoreCart(qelgame::CGameCore* core) : m_core(core)
{
    // The carousel exists from construction on, and Count and FollowSlider use it without a check.
    Reset();
}

CStoreCart::~CStoreCart() = default;

int CStoreCart::SliderIndex(float value, int count)
{
    if (count < 2) return 0;
    // The value is scaled by (count - 1) and truncated: 0.5 with 5 cards gives 2.0, so index 2.
    // The clamp keeps values outside 0 to 1 within the cards.
    return std::clamp(static_cast<int>(value * static_cast<float>(count - 1)), 0, count - 1);
}

void CStoreCart::Reset()
{
    // The old carousel is replaced; it is given the address of m_owner, which Load then fills in.
    m_carousel = std::make_unique<CCarousel>(m_core, &m_owner);
    m_carousel->m_listKind = 1;
}

void CStoreCart::Load(int placeType, const wchar_t* ticketFile, qelgame::CGUILabel* totalLabel)
{
    // The owner is rebuilt whole. Its goods point at m_entries, so the carousel sees the cart's
    // pieces as they change.
    m_owner = SCarouselOwner{};
    m_owner.placeType = placeType;
    m_owner.goods = &m_entries;
    m_owner.totalLabel = totalLabel;
    m_carousel->Load(ticketFile, {}, kCartRest);
    m_carousel->m_pathStart = kCartRest - 150.0f;
    m_carousel->m_pathEnd = kCartRest + 150.0f;
    m_carousel->m_dragGain = 0.155f;
    m_carousel->m_spacing = 0.25f;
}

int CStoreCart::Count() const
{
    return m_carousel->Count();
}

void CStoreCart::Put(const SCartEntry& entry, const CGoodsList* catalogue)
{
    const auto same = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&entry](const SCartEntry& e) { return e.itemType == entry.itemType; });
    if (same != m_entries.end()) {
        // The old price leaves the running total first: a total of 500 holding a 200 sofa, given a
        // 300 sofa, becomes 500 - 200 + 300 = 600.
        g_CartTotal -= same->price;
        auto& cards = m_carousel->m_listTickets;
        // Index loop because erase shifts the later cards down; i moves on only past a card that
        // is kept. The item's back pointer is cleared only when it names the card being deleted.
        for (size_t i = 0; i < cards.size();) {
            CItem* item = ItemOf(cards[i]->m_subject);
            if (item && item->GroupID() == entry.itemType) {
                if (item->m_ticket == cards[i]) item->m_ticket = nullptr;
                delete cards[i];
                cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        m_entries.erase(same);
    }
    m_entries.push_back(entry);
    // The card is found by item id in the catalogue. With no catalogue or no match, the piece is
    // in the cart and its price in the total, but it has no card.
    if (catalogue)
        for (const auto& item : *catalogue)
            if (item->ItemID() == entry.itemId) {
                m_carousel->AddItem(item.get());
                break;
            }
    g_CartTotal += entry.price;
    // The card list has changed, so the old indexes are dropped.
    m_carousel->m_selection = m_carousel->m_current = m_carousel->m_hoveredRank = -1;
}

void CStoreCart::EmptyCards()
{
    // The cards point at the cart catalogue's items; the catalogue stays.
    for (CTicket* t : m_carousel->m_listTickets) {
        // The back pointer is cleared before the delete, so the item does not keep a freed card.
        if (t->m_subject && t->m_subject->CardTicket() == t) t->m_subject->SetCardTicket(nullptr);
        delete t;
    }
    m_carousel->m_listTickets.clear();
    m_carousel->m_drawOrder.clear();
    m_carousel->m_selection = m_carousel->m_current = m_carousel->m_hoveredRank = -1;
}

void CStoreCart::Clear()
{
    m_entries.clear();
    EmptyCards();
}

void CStoreCart::Restart()
{
    Clear();
    m_lastSliderIndex = -1;
}

void CStoreCart::FollowSlider(float value)
{
    const int n = m_carousel->Count();
    if (n < 1) return;
    const int index = SliderIndex(value, n);
    // The first move after Restart assumes the middle card is shown: with 5 cards that is 2, and a
    // slider value that maps to 2 moves nothing.
    if (m_lastSliderIndex < 0) m_lastSliderIndex = n / 2;
    if (index != m_lastSliderIndex) {
        m_carousel->MoveTo(index);
        m_lastSliderIndex = index;
    }
}
