// SPDX-License-Identifier: GPL-3.0-or-later
// A dolphin show: one visit a day, paid and spent in time and needs.
#include "DolphinariumProgram.h"

#include "OfferSteps.h"
#include "Personage.h"
#include "ModelRegistry.h"

void CDolphinariumProgram::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

// The kind's own values take the place of hours and showDigit.
int CDolphinariumProgram::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    if (!g_pPersonage || !CArticle::Purchase(-10.0f, 1)) return 0;
    if (!g_pPersonage->SpendTime(-10.0f, m_happiness, -20.0f, -10.0f)) return 0;
    SetCardState(*this, kTicketOwned);
    g_pPersonage->SetFlagByName(L"SubTaskVisitDolphinarium");
    PostOfferFeed(*this, 14, m_name, {});
    return 1;
}
