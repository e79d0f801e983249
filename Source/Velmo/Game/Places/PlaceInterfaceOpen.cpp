// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the place screen when the player enters, and the marks of the
// offers the player owns already.
#include "PlaceInterface.h"

#include "Carousel.h"
#include "GlobalCurves.h"
#include "Item.h"
#include "Personage.h"
#include "Place.h"
#include "PlaceCurves.h"
#include "Ticket.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"

namespace {

// True when the item exists and owns a carousel of its own, that is, when it opens a group.
bool HasGroup(const CItem* item)
{
    return item && item->m_ownCarousel;
}

} // namespace

void CPlaceInterface::Open()
{
    SetVisible(1);
    // With no place, or with place type 20, only the cancel button slides in and the not-working
    // window is shown.
    const bool office = !m_place || PlaceType() == 20;
    if (office) {
        m_state = kBrowse;
        place_curves::Reset({g_curveOfferPanel, g_curveCarouselPanel});
        // Places the lower panel widgets at the carousel panel curve's current depth at once, so
        // they do not jump on the first frame.
        if (g_curveCarouselPanel) FollowPanelCurve(g_curveCarouselPanel->GetCurrentPoint().z);
        place_curves::Reset({g_curveCancelButton});
        place_curves::Start({g_curveCancelButton});
    } else {
        // Clears the selection to type and id -1. The offers of the listed types are refreshed
        // before the cards recompute their state from them.
        g_selectedGoods = SCartEntry{};
        g_selectedGoods.itemType = -1;
        g_selectedGoods.itemId = -1;
        m_preview.Reset();
        const int type = PlaceType();
        if (type == 8 || type == 14 || type == 15 || type == 17 || type == 18 || type == 19 || type == 22 ||
            type == 27)
            UpdateOffers(type);
        // Each ticket's requirement, job bar and job state is recomputed, so the cards match the
        // personage's data at entry.
        for (CTicket* ticket : m_carousel->Tickets()) {
            ticket->UpdateRequirementState(0);
            ticket->UpdateJobBar();
            ticket->UpdateJobState();
        }
        m_state = kBrowse;
        // All six curves reset, and only the carousel panel and the cancel button start. The hint
        // tickets go to -1 so the first browse frame shows a hint.
        place_curves::Reset({g_curveOfferPanel, g_curveCarouselPanel, g_curveCancelButton, g_curveGroupPanel,
                             g_curveBackButton, g_curveNextButton});
        place_curves::Start({g_curveCarouselPanel, g_curveCancelButton});
        g_pSubCarousel = nullptr;
        g_offerHintTicket = -1;
        g_subOfferHintTicket = -1;
        PlaySound(L"Panel_open");
    }
    if (m_notWorkingWin) m_notWorkingWin->SetVisible(office ? 1 : 0);
    if (m_lNotWorkingWin) m_lNotWorkingWin->SetVisible(office ? 1 : 0);
    if (m_carousel) {
        // A zero-time update settles the carousel before CurrentItem is read. An item with a group
        // selects the Next panel (1); otherwise the offer panel (0).
        m_carousel->Update(0.0f, nullptr);
        if (const CItem* item = CurrentItem()) m_panelChoice = HasGroup(item) ? 1 : 0;
    }
}

// Marks as owned each ticket, in the main carousel and in every group carousel, whose subject the
// personage remembers buying under ownedType.
void CPlaceInterface::MarkOwnedOffers(int ownedType)
{
    if (!g_pPersonage || !m_carousel) return;
    auto mark = [ownedType](CCarousel& carousel) {
        for (CTicket* ticket : carousel.Tickets())
            if (ticket->m_subject && g_pPersonage->HasMemForPurchasedItem(ownedType, ticket->m_subject->ItemID()))
                ticket->m_state = CTicket::kOwned;
    };
    mark(*m_carousel);
    for (CTicket* ticket : m_carousel->Tickets())
        if (const CItem* item = ItemOf(ticket->m_subject); HasGroup(item)) mark(*item->m_ownCarousel);
}
