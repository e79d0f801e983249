// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfferScreens.h"

#include "BootyWin.h"
#include "MessList.h"
#include "VelmoRegistry.h"

void COfferScreens::SetTrophy(int trophy, float percent) {
    // Without the trophies window the progress is dropped; nothing keeps it for later.
    if (g_pBootyWin) g_pBootyWin->SetTrophyProgress(trophy, percent);
}

void COfferScreens::PostFeed(int messageType, const std::wstring& itemName, const std::wstring& location,
                             const CItem& item, const std::wstring& statsName, const std::wstring& statsValue) {
    // With no feed connected, the offer's line is discarded.
    if (CMessList* feed = CMessList::OffersFeed())
        feed->PostOffer(messageType, itemName, location, item, statsName, statsValue);
}
