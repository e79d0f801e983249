// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The furniture store's cart: the pieces chosen, one per goods type (a second
// piece of a type replaces the first and its price in the running total), and
// the list of their cards beside the preview room, scrolled by a slider.
#include <memory>
#include <vector>

#include "CarouselOwner.h"
#include "PlaceOffers.h"

namespace qelgame {
class CGameCore;
class CGUILabel;
} // namespace qelgame
class CCarousel;

class CStoreCart {
public:
    explicit CStoreCart(qelgame::CGameCore* core);
    ~CStoreCart();
    CStoreCart(const CStoreCart&) = delete;
    CStoreCart& operator=(const CStoreCart&) = delete;

    // The card the slider value shows: index v x (n - 1), truncated; 0 for one card.
    static int SliderIndex(float value, int count);

    // A new, empty list, as after the store's layout was released.
    void Reset();
    // The list's cards as ticketFile lays them out, showing none until a piece is put in.
    void Load(int placeType, const wchar_t* ticketFile, qelgame::CGUILabel* totalLabel);
    // Puts the piece in, in place of the piece of its type; its card comes from the cart catalogue.
    void Put(const SCartEntry& entry, const CGoodsList* catalogue);
    // The cards go; the catalogue they show stays.
    void EmptyCards();
    // No piece and no card; with a new visit the slider's card is forgotten too.
    void Clear();
    void Restart();
    // Brings the card the slider value shows into view.
    void FollowSlider(float value);

    const std::vector<SCartEntry>& Entries() const { return m_entries; }
    CCarousel* Carousel() const { return m_carousel.get(); }
    int Count() const;

private:
    qelgame::CGameCore* m_core;
    std::vector<SCartEntry> m_entries;
    SCarouselOwner m_owner;
    std::unique_ptr<CCarousel> m_carousel;   // after the owner it points at
    int m_lastSliderIndex = -1;
};
