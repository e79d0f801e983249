// SPDX-License-Identifier: GPL-3.0-or-later
// Pets: group sub-catalogues, hint and the purchase.
#include "Pet.h"

#include "ColorObj.h"
#include "Housewares.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

#include <utility>

namespace {
// The raccoon and fish groups get special handling in Purchase. The pet trophy reaches 100 % at
// the fifth pet bought.
constexpr int kRaccoonGroup = 37;
constexpr int kFishGroup = 36;
constexpr int kPetTrophy = 12;
constexpr int kPetsForTrophy = 5;
// The aquarium's furnishing that comes with fish: home slot and its item.
constexpr std::pair<int, int> kFishTank[] = {{33, 25000}, {38, 25020}, {39, 25021}};

// Writes two colours into eight floats in RGBA order: colour 0 goes to 0–3 and colour 1 to 4–7.
void CopyColors(SFurnishing& slot, const CColorObj& preview) {
    for (int c = 0; c < 2; ++c) {
        const SColorRGBA& rgba = preview.GetColor(c);
        slot.colors[c * 4 + 0] = rgba.r;
        slot.colors[c * 4 + 1] = rgba.g;
        slot.colors[c * 4 + 2] = rgba.b;
        slot.colors[c * 4 + 3] = rgba.a;
    }
}
} // namespace

// Only item ids 34–36 have a sub-catalogue. Any other id gets an empty path, and Load then loads
// no carousel.
std::wstring CPet::SubCatalogue(int itemId) {
    switch (itemId) {
    case 34: return L"Data\\Velmo\\XMLs\\ZooStoreStuff\\Cats.xml";
    case 35: return L"Data\\Velmo\\XMLs\\ZooStoreStuff\\Dogs.xml";
    case 36: return L"Data\\Velmo\\XMLs\\ZooStoreStuff\\Fish.xml";
    default: return {};
    }
}

// Groups 34–37 map to owned types 9–12, which TradeIn and SetMemForPurchasedItem key on. A -1
// result skips the trade-in step.
int CPet::OwnedType(int groupId) {
    switch (groupId) {
    case 37: return 9;
    case 34: return 10;
    case 35: return 11;
    case 36: return 12;
    default: return -1;
    }
}

int CPet::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    // An entry without ItemID stops here, after the plain article load.
    if (!qelxml::HasAttr(element, L"ItemID")) return 1;
    m_ownCarousel.reset();   // its cards point at the items replaced below
    const std::wstring path = SubCatalogue(m_itemId);
    // Each animal of the sub-catalogue is built from a fresh CPet.
    if (!path.empty()) LoadSubCarousel(*this, path, std::make_unique<CPet>(), core);
    return 1;
}

void CPet::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    // A value of zero or below still takes a line, an empty one, so the two rows keep their
    // positions.
    for (auto [value, key] : {std::pair{m_happiness, L"t_hint_happiness"},
                              std::pair{m_relaxationBonus, L"t_relaxation_bonus_name"}}) {
        if (value > 0.0f)
            hints.AddValue(value, key);
        else
            hints.Add({}, 0, 0, 0, 0, 0.0f);   // keeps its place; the panel skips it
    }
}

int CPet::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    // The purchase is for zero hours; a refused payment ends the purchase with 0.
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    // Takes no time and no needs, only the pet's happiness.
    g_pPersonage->SpendTime(0.0f, m_happiness, 0.0f, 0.0f);
    AddSatisfiedReqFlag(*this);
    ShowBoughtMessage(*this);
    g_pPersonage->SetFlagByName(L"SubTaskBuyAnyHomePet");
    // There is one home slot per group: a new pet of the same group overwrites the item and its
    // relaxation value.
    SFurnishing& slot = fields.HomeStuff(m_groupId);
    slot.itemId = m_itemId;
    slot.value = m_relaxationBonus;
    // The raccoon sets its two flags and gets no colours. Fish also fill the three aquarium slots
    // listed in kFishTank.
    if (m_groupId == kRaccoonGroup) {
        g_pPersonage->SetFlagByName(L"Raccoon");
        g_pPersonage->SetFlagByName(L"SubTaskPurchaseRaccoon");
    } else {
        if (m_groupId == kFishGroup)
            for (auto [home, item] : kFishTank) fields.HomeStuff(home).itemId = item;
        if (m_preview) CopyColors(slot, *m_preview);
    }
    // Counts every pet bought, but reports only the first five. The third pet, for example, gives
    // 3 / 5 × 100 = 60 %.
    const int pets = ++fields.PetsBought();
    if (pets <= kPetsForTrophy) ReportTrophy(kPetTrophy, static_cast<float>(pets) / 5.0f * 100.0f);
    if (m_groupId >= 34 && m_groupId <= 36) fields.SparkleMark(m_groupId) = 1;   // cat, dog, fish at home
    // The trade-in runs before this card is marked owned, so it gives back the pet owned earlier,
    // not this one. Then 30 % of this pet's cost is stored for its own later trade-in.
    if (const int type = OwnedType(m_groupId); type >= 0) {
        TradeIn(*this, type);
        SetCardState(*this, kTicketOwned);
        g_pPersonage->SetMemForPurchasedItem(type, m_itemId, TradeInValue(m_cost));
    }
    return 1;
}
