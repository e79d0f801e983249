// SPDX-License-Identifier: GPL-3.0-or-later
// Aircraft: keys, hint and the purchase.
#include "Aircraft.h"

#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

namespace {
// Type key under which the purchase is stored with SetMemForPurchasedItem.
constexpr int kOwnedAircraftType = 28;
constexpr int kTrophyAircraft = 7;
// Only these three item ids set the sub-task flag and count toward the trophy.
constexpr int kTrophyAircraftIds[] = {3, 4, 5};
} // namespace

int CAircraft::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    // A missing Speed keeps the current value, 0 by default.
    m_speed = qelxml::AttrFloat(element, L"Speed", m_speed);
    return 1;
}

void CAircraft::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

// hours and showDigit are ignored: the pay step runs with no time cost and with the floating
// digit.
int CAircraft::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckB(*this); done >= 0) return done;
    // A refusal from the pay step (money or time) ends here with 0, after its own message.
    if (!g_pPersonage || !CArticle::Purchase(0.0f, 1)) return 0;
    SPersonageData& d = g_pPersonage->Data();
    GainHappiness(*this);   // no clamp: a happy pilot may go past the top
    SetCardState(*this, kTicketOwned);
    g_pPersonage->SetFlagByName(L"Airplane");
    bool counted = false;
    for (int id : kTrophyAircraftIds) counted = counted || id == m_itemId;
    if (counted) g_pPersonage->SetFlagByName(L"SubTaskBuyAirplane");
    CPersonageFields fields(d);
    fields.Vehicle(EVehicleKind::Aircraft, m_itemId).owned = 1;   // an id outside the records is logged
    int owned = 0;
    for (int id : kTrophyAircraftIds) owned += d.aircraft[id].owned != 0 ? 1 : 0;
    // The trophy is the share of the three counted aircraft owned; e.g. owning ids 3 and 5 gives 2
    // / 3 * 100 = 66.7.
    ReportTrophy(kTrophyAircraft, static_cast<float>(owned) / 3.0f * 100.0f);
    // The value kept for this aircraft is 0.
    g_pPersonage->SetMemForPurchasedItem(kOwnedAircraftType, m_itemId, 0.0f);
    ShowBoughtMessage(*this);
    // Feed type 7, with the flying club's place name from the k_places section.
    PostOfferFeed(*this, 7, m_nameWithArticle, KeyedText(m_core, L"k_places", L"aeroklub"));
    return 1;
}
