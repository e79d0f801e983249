// SPDX-License-Identifier: GPL-3.0-or-later
// A circus show: one visit a day; the second visit ever earns its flag.
#include "CircusProgram.h"

#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"

void CCircusProgram::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

// The kind's own values take the place of hours and showDigit.
int CCircusProgram::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    if (!g_pPersonage || !CArticle::Purchase(-10.0f, 1)) return 0;
    if (!g_pPersonage->SpendTime(-10.0f, m_happiness, -20.0f, -10.0f)) return 0;
    SetCardState(*this, kTicketOwned);
    CPersonageFields fields(g_pPersonage->Data());
    if (++fields.CircusVisits() == 2) g_pPersonage->SetFlagByName(L"TwoCircusTickets");
    g_pPersonage->SetFlagByName(L"SubTaskWatchCircusProgram");
    PostOfferFeed(*this, 13, m_name, {});
    return 1;
}
