// SPDX-License-Identifier: GPL-3.0-or-later
// A tour of the art gallery: one a day; visits count toward a trophy.
#include "ArtGalleryTour.h"

#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"

void CArtGalleryTour::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

// The kind's own values take the place of hours and showDigit.
int CArtGalleryTour::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    if (!g_pPersonage || !CArticle::Purchase(-5.0f, 1)) return 0;
    SetCardState(*this, kTicketOwned);
    if (!g_pPersonage->SpendTime(-5.0f, m_happiness, -5.0f, 2.0f)) return 0;
    CPersonageFields fields(g_pPersonage->Data());
    const int visits = ++fields.GalleryVisits();
    if (visits == 2) g_pPersonage->SetFlagByName(L"TwoGalleryTickets");
    if (visits < 5) ReportTrophy(24, static_cast<float>(visits) / 5.0f * 100.0f);
    else if (visits == 5) ReportTrophy(24, 100.0f);
    g_pPersonage->SetFlagByName(L"SubTaskGotAnyGalleryTour");
    PostOfferFeed(*this, 17, {}, {});
    return 1;
}
