// SPDX-License-Identifier: GPL-3.0-or-later
// Jewels: keys, hint and the purchase.
#include "Jewel.h"

#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

namespace {
// Item 7's purchase sets the most-expensive flag and reports trophy 20 with 100.0f.
constexpr int kMostExpensiveJewel = 7;
constexpr int kJewelTrophy = 20;
constexpr int kOwnedJewelType = 0;
} // namespace

// LoadArticle reads the common and article keys first; Charm keeps its current value when the
// attribute is absent.
int CJewel::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    m_charm = qelxml::AttrFloat(element, L"Charm", m_charm);
    return 1;
}

void CJewel::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

int CJewel::Purchase(float /*hours*/, int /*showDigit*/) {
    // A non-negative result of CardCheckB ends the purchase and is returned as it is; a negative
    // result lets the purchase go on.
    if (const int done = CardCheckB(*this); done >= 0) return done;
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    SetCardState(*this, kTicketOwned);
    g_pPersonage->SpendTime(0.0f, m_happiness, 0.0f, 0.0f);
    g_pPersonage->SetFlagByName(L"SubTaskBuyJewel");
    ShowBoughtMessage(*this);
    if (m_itemId == kMostExpensiveJewel) {
        g_pPersonage->SetFlagByName(L"SubTaskBuyMostExpensiveJewel");
        ReportTrophy(kJewelTrophy, 100.0f);
    }
    // The jewel is recorded as owned type 0 with a trade-in value of 0.
    g_pPersonage->SetMemForPurchasedItem(kOwnedJewelType, m_itemId, 0.0f);
    PostOfferFeed(*this, 10, m_nameWithArticle, {});
    return 1;
}
