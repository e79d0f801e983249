// SPDX-License-Identifier: GPL-3.0-or-later
// The place screen's life cycle: construction, the engine slots and the
// shared state of all place screens.
#include "PlaceInterface.h"

#include "Carousel.h"
#include "GlobalCurves.h"
#include "Item.h"
#include "Place.h"
#include "PlaceStatusBars.h"
#include "Ticket.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

qelgame::CGameCore* g_pPlaceGameCore = nullptr;
CCarousel* g_pSubCarousel = nullptr;
int g_offerHintTicket = -1;
int g_subOfferHintTicket = -1;
SCartEntry g_selectedGoods{-1, -1, 0};
ICurtainTarget* CPlaceInterface::s_cityMapTarget = nullptr;

namespace {

// Every ticket of the carousel and of each ticket's group carousel.
template <class F> void ForEachTicket(CCarousel* carousel, F&& f)
{
    if (!carousel) return;
    for (CTicket* ticket : carousel->Tickets()) {
        f(ticket);
        if (const CItem* item = ItemOf(ticket->m_subject); item && item->m_ownCarousel)
            for (CTicket* inner : item->m_ownCarousel->Tickets()) f(inner);
    }
}

} // namespace

CPlaceInterface::CPlaceInterface(qelgame::CGameCore* core, CPlace* place) : qelgame::CGUIForm(core), m_place(place)
{
    g_pPlaceGameCore = core;
    EnsurePlaceCurves();
    m_owner.placeType = PlaceType();
    m_carousel = std::make_unique<CCarousel>(core, &m_owner);
    SetVisible(0);
}

// The carousel goes before the goods its tickets point at.
CPlaceInterface::~CPlaceInterface()
{
    CPlaceInterface::ReleaseGoods();
    m_carousel.reset();
}

int CPlaceInterface::PlaceType() const
{
    return m_place ? m_place->m_buildingType : 0;
}

void CPlaceInterface::PlaySound(const wchar_t* name)
{
    if (g_pPlaceGameCore && g_pPlaceGameCore->GetSound()) g_pPlaceGameCore->GetSound()->Play(name, 0.0f, 1);
}

CItem* CPlaceInterface::CurrentItem() const
{
    const CTicket* ticket = m_carousel ? m_carousel->CurrentTicket() : nullptr;
    return ticket ? ItemOf(ticket->m_subject) : nullptr;
}

CItem* CPlaceInterface::CurrentGroupItem() const
{
    const CTicket* ticket = g_pSubCarousel ? g_pSubCarousel->CurrentTicket() : nullptr;
    return ticket ? ItemOf(ticket->m_subject) : nullptr;
}

int CPlaceInterface::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    m_work.Load(flags);
    if (m_carousel) m_carousel->LoadTickets(flags);
    CPlaceStatusBars::Shared().LoadEffects();
    return 1;
}

int CPlaceInterface::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    m_work.UnLoad(flags);
    if (m_carousel) m_carousel->UnLoadTickets(flags);
    CPlaceStatusBars::Shared().ReleaseEffects();
    return 1;
}

void CPlaceInterface::ReInit()
{
    qelgame::CGUIForm::ReInit();
    m_work.ReInit();
    ForEachTicket(m_carousel.get(), [](CTicket* ticket) {
        if (qelgame::CStaticObject3D* back = ticket->CurrentBackground()) back->ReInit();
        if (ticket->m_icon) ticket->m_icon->ReInit();
    });
}

void CPlaceInterface::ResetCarousel()
{
    if (m_carousel) m_carousel->ResetMotion();
}

void CPlaceInterface::ReleaseSharedObjects()
{
    ReleasePlaceCurves();
}

void CPlaceInterface::UpdateOffers(int placeType)
{
    ForEachTicket(m_carousel.get(), [](CTicket* ticket) {
        if (ticket->m_state == CTicket::kOwned) ticket->m_state = CTicket::kAvailable;
    });
    struct SRange { int place, first, last; };
    static constexpr SRange kOwnedTypes[] = {{8, 0, 0},   {14, 1, 1},   {15, 2, 8},   {17, 9, 12},
                                             {18, 13, 25}, {19, 26, 26}, {22, 27, 27}, {27, 28, 28}};
    for (const SRange& r : kOwnedTypes)
        if (r.place == placeType)
            for (int type = r.first; type <= r.last; ++type) MarkOwnedOffers(type);
}
