// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places whose offers are used up for a day (cinema, club, courses, trips):
// their cards are offered again every morning.

bool RenewsOffersDaily(int buildingType);
// The start-of-day step: every card of those places' screens back to available.
void RenewDailyOffers();
