// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceOffers.h"

#include "Article.h"
#include "Bar.h"
#include "Carousel.h"
#include "GlobalCurves.h"
#include "Item.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "Ticket.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Every ticket of the carousel and of each ticket's group carousel.
template <class F> void ForEachOfferTicket(CCarousel* carousel, F&& f)
{
    // Only one level of nesting is walked: each group card's tickets are visited right after that
    // card, but an inner ticket's own group is not entered.
    if (!carousel) return;
    for (CTicket* ticket : carousel->Tickets()) {
        f(ticket);
        // A ticket whose subject yields no item, or whose item has no carousel of its own, adds
        // only itself.
        if (const CItem* item = ItemOf(ticket->m_subject); item && item->m_ownCarousel)
            for (CTicket* inner : item->m_ownCarousel->Tickets()) f(inner);
    }
}

// Only an article has a price; a job in a group has none to compare.
bool OfferAffordable(const CItem* offer)
{
    // An offer that is not an article (the cast gives null) counts as affordable. The wallet is
    // read without checking g_pPersonage, so callers check it first, as GroupOfferAffordable does.
    const auto* article = dynamic_cast<const CArticle*>(offer);
    return !article || g_pPersonage->Wallet().CanAfford(article->Cost());
}

} // namespace

CPlaceOffers::CPlaceOffers(qelgame::CGameCore* core, int placeType) : m_core(core)
{
    // placeType is set before the carousel is built, since the carousel is handed m_owner's
    // address.
    m_owner.placeType = placeType;
    m_carousel = std::make_unique<CCarousel>(core, &m_owner);
}

CPlaceOffers::~CPlaceOffers() = default;

void CPlaceOffers::LoadBar(qelgame::CGameCore* core, const wchar_t* layoutFile)
{
    qelxml::CXmlDocument doc;
    // A missing file, an unreadable file or one without a top-level Bar element returns early and
    // leaves any earlier bar in place.
    TiXmlElement* bar = doc.Load(layoutFile) ? qelxml::FirstChildElementExact(doc.Root(), L"Bar") : nullptr;
    if (!bar) return;
    // Call this before SetOwner, which copies m_bar's pointer into the owner.
    m_bar = std::make_unique<CBar>(core);
    m_bar->LoadAndReset(bar);
}

void CPlaceOffers::SetOwner(int placeType, qelgame::CGUIButton* action, qelgame::CGUILabel* name,
                            qelgame::CGUILabel* description)
{
    // The owner is reset to its defaults first, so any field not passed here is cleared rather
    // than kept from the previous screen.
    m_owner = SCarouselOwner{};
    m_owner.placeType = placeType;
    m_owner.actionButton = action;
    m_owner.nameLabel = name;
    m_owner.descriptionLabel = description;
    // Null when LoadBar found no Bar element.
    m_owner.bar = m_bar.get();
}

void CPlaceOffers::AddGoods(CGoodsList goods)
{
    // Lists pile up in call order; LoadCards uses only the first of them.
    m_goods.push_back(std::move(goods));
}

void CPlaceOffers::LoadCards(const wchar_t* layout, float baseY)
{
    std::vector<ICardSubject*> items;
    // With no goods the carousel is still loaded, with an empty list.
    if (!m_goods.empty())
        for (const auto& item : m_goods.front()) items.push_back(item.get());
    m_carousel->Load(layout, items, baseY);
}

void CPlaceOffers::Release()
{
    m_owner.actionButton = nullptr;
    m_owner.nameLabel = m_owner.descriptionLabel = nullptr;
    m_owner.bar = nullptr;
    // The carousel is rebuilt rather than reset, so the screen still has a carousel to call into.
    // A carousel that was never created stays null.
    if (m_carousel) m_carousel = std::make_unique<CCarousel>(m_core, &m_owner);
    // The open group's carousel may belong to one of these items and would be destroyed by
    // m_goods.clear(), so the global is nulled first. Only top-level items are compared.
    for (const CGoodsList& list : m_goods)
        for (const auto& item : list)
            if (item->m_ownCarousel.get() == g_pSubCarousel) g_pSubCarousel = nullptr;
    m_goods.clear();
    // The bar goes last, after the owner's pointer to it was cleared.
    m_bar.reset();
}

void CPlaceOffers::LoadTickets(int flags)
{
    if (m_carousel) m_carousel->LoadTickets(flags);
}

void CPlaceOffers::UnLoadTickets(int flags)
{
    if (m_carousel) m_carousel->UnLoadTickets(flags);
}

void CPlaceOffers::ReInitTickets()
{
    // Covers nested group tickets too; a null background or icon is skipped.
    ForEachOfferTicket(m_carousel.get(), [](CTicket* ticket) {
        if (qelgame::CStaticObject3D* back = ticket->CurrentBackground()) back->ReInit();
        if (ticket->m_icon) ticket->m_icon->ReInit();
    });
}

CItem* CPlaceOffers::Current() const
{
    // Null when there is no carousel or no current ticket.
    const CTicket* ticket = m_carousel ? m_carousel->CurrentTicket() : nullptr;
    return ticket ? ItemOf(ticket->m_subject) : nullptr;
}

CItem* CPlaceOffers::CurrentInGroup() const
{
    // Reads the global sub-carousel, so it answers for whichever group is open, not for this
    // object's goods.
    const CTicket* ticket = g_pSubCarousel ? g_pSubCarousel->CurrentTicket() : nullptr;
    return ticket ? ItemOf(ticket->m_subject) : nullptr;
}

CCarousel* CPlaceOffers::GroupOfCurrent() const
{
    const CItem* item = Current();
    return item ? item->m_ownCarousel.get() : nullptr;
}

CPlaceOffers::ETake CPlaceOffers::Take()
{
    CItem* item = Current();
    if (!item) return kNothing;
    // While a group is open, the group card itself is never used; only its current inner offer can
    // be.
    if (g_pSubCarousel) {
        // A group's offer that needs a colour goes through the next button instead.
        CItem* groupItem = CurrentInGroup();
        if (!groupItem || groupItem->m_needChooseColor) return kNothing;
        groupItem->Use();
        return kUsed;
    }
    // A group's card is no offer: its goods are bought inside the group, each at its price.
    if (item->m_ownCarousel) return kNothing;
    // Nothing is used yet: the screen runs the colour step first.
    if (item->m_needChooseColor) return kNeedsColour;
    if (g_pPersonage) {
        const int step = g_pPersonage->Data().tutorialStep;
        // Tutorial steps 6 and 11 open gate 0 before the item is used. The group path above
        // returns without this check.
        if (step == 6 || step == 11) {
            CPersonageFields(g_pPersonage->Data()).TutorialGate(0) = 1;
            TutorialFinishHint();
        }
    }
    item->Use();
    return kUsed;
}

void CPlaceOffers::Scroll(int step)
{
    CCarousel* carousel = g_pSubCarousel ? g_pSubCarousel : m_carousel.get();
    if (!carousel) return;
    const int target = carousel->m_current + step;
    // Example: with 5 cards at index 4, a step of +1 gives 5 > 4 and nothing moves, while a step
    // of -2 gives 2 and the carousel moves there.
    if (target >= 0 && target <= carousel->Count() - 1) carousel->MoveTo(target);
}

// As the offer's hint ticks them (a group's cards are not refreshed with the place's).
bool CPlaceOffers::GroupOfferQualified() const
{
    const CItem* offer = CurrentInGroup();
    if (!offer) return false;
    // Each requirement must report exactly 1; any other value fails. An offer with no requirements
    // qualifies.
    for (const std::wstring& name : offer->CardRequirements())
        if (IsRequirementSatisfied(name) != 1) return false;
    return true;
}

bool CPlaceOffers::GroupOfferAffordable() const
{
    const CItem* offer = CurrentInGroup();
    // g_pPersonage is checked here because OfferAffordable reads the wallet without checking it.
    return offer && g_pPersonage && OfferAffordable(offer);
}

void CPlaceOffers::ClearOwnedMarks()
{
    ForEachOfferTicket(m_carousel.get(), [](CTicket* ticket) {
        // Only owned marks change; tickets in any other state keep it.
        if (ticket->m_state == CTicket::kOwned) ticket->m_state = CTicket::kAvailable;
    });
}

void CPlaceOffers::MarkOwned(int ownedType)
{
    if (!g_pPersonage || !m_carousel) return;
    // Each ticket that has a subject is checked against the character's purchase memory for
    // ownedType, using the subject's item id.
    auto mark = [ownedType](CCarousel& carousel) {
        for (CTicket* ticket : carousel.Tickets())
            if (ticket->m_subject && g_pPersonage->HasMemForPurchasedItem(ownedType, ticket->m_subject->ItemID()))
                ticket->m_state = CTicket::kOwned;
    };
    mark(*m_carousel);
    // Group carousels are marked one level down. Marks are only ever set here, never removed, so a
    // stale mark stays unless ClearOwnedMarks runs first.
    for (CTicket* ticket : m_carousel->Tickets())
        if (const CItem* item = ItemOf(ticket->m_subject); item && item->m_ownCarousel) mark(*item->m_ownCarousel);
}

void CPlaceOffers::RefreshCards()
{
    // Only the main carousel's tickets are refreshed, and m_carousel is not null-checked here.
    for (CTicket* ticket : m_carousel->Tickets()) {
        ticket->UpdateRequirementState(0);
        ticket->UpdateJobBar();
        ticket->UpdateJobState();
    }
}

void CPlaceOffers::Settle()
{
    if (!m_carousel) return;
    // A zero-time step with no cursor.
    m_carousel->Update(0.0f, nullptr);
    // A group card asks for panel 1 and a single offer for 0. With no current item, the choice
    // keeps its earlier value.
    if (const CItem* item = Current()) m_panelChoice = item->m_ownCarousel ? 1 : 0;
}

void CPlaceOffers::UpdateHint(float dt, bool browsing, const qelgame::CGUIBaseObject* panel)
{
    if (!g_pPlaceUniHint || !m_carousel || m_carousel->Count() == 0) return;
    // The global index records which card's hint is shown, so the hint is rebuilt only when the
    // browsed card changes. When not browsing, only its position is updated.
    if (browsing && m_carousel->m_current != g_offerHintTicket) {
        g_offerHintTicket = m_carousel->m_current;
        if (CItem* item = Current()) {
            item->ShowHint(g_pPlaceUniHint, g_pPlaceGameCore);
            m_panelChoice = item->m_ownCarousel ? 1 : 0;
        }
    }
    // Without the curve, the hint is placed relative to the origin.
    const qelmath::Vec3 p = g_curveOfferPanel ? g_curveOfferPanel->GetCurrentPoint() : qelmath::Vec3();
    // The lines stand in the middle of the offer's panel (which follows the same curve): hung from
    // its top, a long hint (an unmet requirement) ran out under the panel and the button below it.
    float y = p.z + 23.0f - g_pPlaceUniHint->GetFrameHeight() * 0.5f;
    // When the panel reports a rectangle, its vertical middle replaces the curve-based y; for
    // example, b 100 and t 300 give 200.
    if (float l = 0, b = 0, r = 0, t = 0; panel && panel->GetRect(l, b, r, t)) y = (b + t) * 0.5f;
    g_pPlaceUniHint->SetPosition(p.x, y, 1);
    g_pPlaceUniHint->Update(dt);
}

void CPlaceOffers::UpdateGroupHint()
{
    // The same change check as UpdateHint, with a separate global index for the group.
    if (!g_pSubCarousel || g_pSubCarousel->m_current == g_subOfferHintTicket) return;
    g_subOfferHintTicket = g_pSubCarousel->m_current;
    if (CItem* item = CurrentInGroup()) {
        if (g_pPlaceUniHint) item->ShowHint(g_pPlaceUniHint, g_pPlaceGameCore);
        // Inside a group, the panel follows the colour step: 1 (the next button's panel) when the
        // offer needs a colour, else 0.
        m_panelChoice = item->m_needChooseColor ? 1 : 0;
    }
}
