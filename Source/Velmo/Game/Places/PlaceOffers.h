// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offers of a place screen: the place's goods, the carousel of their cards
// with the offer bar, the offer in view (the open group's offer while a group is
// browsed), the marks of what the player owns, taking an offer and the hint of
// the offer in view. Which panels slide, and when, is the screen's business.
#include <memory>
#include <vector>

#include "CarouselOwner.h"

namespace qelgame {
class CGameCore;
class CGUIBaseObject;
class CGUIButton;
class CGUILabel;
class CMouseCursor;
} // namespace qelgame
class CBar;
class CCarousel;
class CItem;

using CGoodsList = std::vector<std::unique_ptr<CItem>>;

class CPlaceOffers {
public:
    // What taking the offer in view came to.
    enum ETake { kNothing, kUsed, kNeedsColour };

    CPlaceOffers(qelgame::CGameCore* core, int placeType);
    ~CPlaceOffers();
    CPlaceOffers(const CPlaceOffers&) = delete;
    CPlaceOffers& operator=(const CPlaceOffers&) = delete;

    // The offer bar as the layout's "Bar" element describes it; none without one.
    void LoadBar(qelgame::CGameCore* core, const wchar_t* layoutFile);
    // Points the carousel at the screen's action button, labels and the offer bar.
    void SetOwner(int placeType, qelgame::CGUIButton* action = nullptr, qelgame::CGUILabel* name = nullptr,
                  qelgame::CGUILabel* description = nullptr);
    void AddGoods(CGoodsList goods);
    // The cards of the first goods list, laid out on the carousel.
    void LoadCards(const wchar_t* layout, float baseY);
    // The cards go before the goods they point at; the open group with them.
    void Release();

    void LoadTickets(int flags);
    void UnLoadTickets(int flags);
    void ReInitTickets();

    CCarousel* Carousel() const { return m_carousel.get(); }
    std::vector<CGoodsList>& Goods() { return m_goods; }
    const std::vector<CGoodsList>& Goods() const { return m_goods; }
    CBar* Bar() const { return m_bar.get(); }
    // Which panel the offer in view asks for: 0 the offer's own, 1 the next button's.
    int PanelChoice() const { return m_panelChoice; }
    void SetPanelChoice(int choice) { m_panelChoice = choice; }

    CItem* Current() const;
    CItem* CurrentInGroup() const;
    // The group of the offer in view; null for a single offer.
    CCarousel* GroupOfCurrent() const;

    // Takes the offer in view (the group's while one is open): uses it, or asks for the
    // colour step first. The tutorial's purchase steps open their gate on a use.
    ETake Take();
    // One card on in the carousel browsed (the open group's, else the offers'); no step past an end.
    void Scroll(int step);
    // The group's offer in view can be paid for (a job in a group has no price).
    bool GroupOfferAffordable() const;
    // The player meets what the group's offer in view requires.
    bool GroupOfferQualified() const;

    // Every owned mark back to available; then marks of one owned-item type again.
    void ClearOwnedMarks();
    void MarkOwned(int ownedType);
    // The cards' requirement, job bar and job states as the character stands now.
    void RefreshCards();
    // The carousel's first frame, and the panel the offer then in view asks for.
    void Settle();

    // The hint of the offer in view when it changed, placed in the middle of the offer panel.
    void UpdateHint(float dt, bool browsing, const qelgame::CGUIBaseObject* panel);
    // The hint of the group's offer in view when it changed.
    void UpdateGroupHint();

private:
    std::vector<CGoodsList> m_goods;
    SCarouselOwner m_owner;
    std::unique_ptr<CCarousel> m_carousel;   // after the goods and owner: goes first
    std::unique_ptr<CBar> m_bar;
    qelgame::CGameCore* m_core;
    int m_panelChoice = 0;
};
