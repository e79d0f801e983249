// SPDX-License-Identifier: GPL-3.0-or-later
// Supermarket goods: hint and the purchase.
#include "Thing.h"

#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "ModelRegistry.h"

namespace {
constexpr int kOwnedThingType = 1;
} // namespace

void CThing::BuildHint(CItemHints& hints) const {
    BuildPriceAndHappinessHint(*this, hints);
    hints.Add(L" ", 1, 1, 0, 1, 300.0f);
    hints.Add(m_description, 0, 1, 0, 1, 300.0f);
}

int CThing::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    g_pPersonage->SpendTime(0.0f, m_happiness, 0.0f, 0.0f);
    // With every flag entry taken the good is paid for but its card stays on sale.
    if (AddSatisfiedReqFlag(*this) != EReqFlag::Full) SetCardState(*this, kTicketOwned);
    ShowBoughtMessage(*this);
    g_pPersonage->SetMemForPurchasedItem(kOwnedThingType, m_itemId, 0.0f);
    PostOfferFeed(*this, 12, m_nameWithArticle, {});
    return 1;
}
