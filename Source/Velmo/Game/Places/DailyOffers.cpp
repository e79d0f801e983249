// SPDX-License-Identifier: GPL-3.0-or-later
// The offers of a day: what was used yesterday is offered again each morning.
#include "DailyOffers.h"

#include <algorithm>
#include <iterator>

#include "Carousel.h"
#include "Place.h"
#include "Ticket.h"
#include "VelmoRegistry.h"

namespace {

constexpr int kDailyOfferTypes[] = {12, 13, 21, 23, 24, 25, 28};

} // namespace

bool RenewsOffersDaily(int buildingType) {
    return std::find(std::begin(kDailyOfferTypes), std::end(kDailyOfferTypes), buildingType) !=
           std::end(kDailyOfferTypes);
}

void RenewDailyOffers() {
    for (CPlace* place : g_Places) {
        CCarousel* carousel = place ? place->OfferCarousel() : nullptr;
        if (!carousel || !RenewsOffersDaily(place->m_buildingType)) continue;
        for (CTicket* ticket : carousel->Tickets())
            if (ticket) ticket->m_state = CTicket::kAvailable;
    }
}
