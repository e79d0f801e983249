// SPDX-License-Identifier: GPL-3.0-or-later
// Housewares: keys, group sub-catalogues, the hint and buying one for the home.
#include "Housewares.h"

#include <algorithm>

#include "Carousel.h"
#include "ItemCatalogue.h"
#include "ItemHints.h"
#include "qelcore/Xml.h"
#include "ColorObj.h"
#include "HomeObjects.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Ticket.h"
#include "ModelRegistry.h"

namespace {
// Maps an item id to the goods file of its sub-catalogue; an id that is not listed has no
// sub-catalogue.
struct SGroupFile { int itemId; const wchar_t* path; };
constexpr SGroupFile kGroupFiles[] = {
    {8, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Flooring.xml"},
    {9, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Wallpapers.xml"},
    {12, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Pictures.xml"},
    {13, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Blinds.xml"},
    {14, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Carpets.xml"},
    {15, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Statuets.xml"},
    {16, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Cabinets.xml"},
    {17, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Floorlamps.xml"},
    {18, L"Data\\Velmo\\XMLs\\ElectronicsStoreStuff\\Audio.xml"},
    {19, L"Data\\Velmo\\XMLs\\ElectronicsStoreStuff\\Loudspeakers.xml"},
    {20, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Armchairs.xml"},
    {21, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Fireplaces.xml"},
    {22, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Divans.xml"},
    {23, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Tables.xml"},
    {25, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Sofas.xml"},
    {26, L"Data\\Velmo\\XMLs\\ElectronicsStoreStuff\\TV.xml"},
    {27, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Chandliers.xml"},
    {40, L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Flowers.xml"},
    {44, L"Data\\Velmo\\XMLs\\ElectronicsStoreStuff\\Refrigerators.xml"},
};
// Only items of these groups get m_applianceMark, and Purchase refuses every item without it.
constexpr int kApplianceGroups[] = {18, 19, 26, 32, 40, 42, 43, 44};
struct SOwnedType { int groupId; int type; };
// The groups whose purchase is remembered as owned, each with its type: group 44 is type 5 and
// group 18 is type 6.
constexpr SOwnedType kOwnedTypes[] = {{40, 2}, {42, 3}, {43, 4}, {44, 5}, {18, 6}, {26, 7}, {19, 8}};
} // namespace

// A linear search that returns an empty path for an unlisted id; LoadSubItems then loads nothing.
std::wstring CHousewares::SubCatalogue(int itemId) {
    for (const SGroupFile& g : kGroupFiles)
        if (g.itemId == itemId) return g.path;
    return {};
}

// Returns -1 for an unlisted group, and Purchase then skips the trade-in and the owned state.
int CHousewares::OwnedType(int groupId) {
    for (const SOwnedType& t : kOwnedTypes)
        if (t.groupId == groupId) return t.type;
    return -1;
}

bool CHousewares::IsApplianceGroup(int groupId) {
    for (int g : kApplianceGroups)
        if (g == groupId) return true;
    return false;
}

int CHousewares::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    // The mark is set only when GroupID is present and names an appliance group; otherwise it
    // keeps its current value.
    if (qelxml::HasAttr(element, L"GroupID") && IsApplianceGroup(qelxml::AttrInt(element, L"GroupID")))
        m_applianceMark = 1;
    // The sub-catalogue is chosen by m_itemId as it stands after LoadArticle.
    if (qelxml::HasAttr(element, L"ItemID")) LoadSubItems(core);
    return 1;
}

void CHousewares::LoadSubItems(qelgame::CGameCore* core) {
    m_ownCarousel.reset();   // its cards point at the items replaced below
    const std::wstring path = SubCatalogue(m_itemId);
    if (path.empty()) return;
    LoadSubCarousel(*this, path, std::make_unique<CHousewares>(), core);
}

void LoadSubCarousel(CItem& owner, const std::wstring& path, std::unique_ptr<CItem> prototype,
                     qelgame::CGameCore* core) {
    // The carousel is released before the items are replaced, because its cards hold raw pointers
    // into m_subItems.
    owner.m_ownCarousel.reset();
    std::vector<std::unique_ptr<CItem>> items;
    LoadGoods(items, path, std::move(prototype), core);
    owner.m_subItems = std::move(items);
    // An empty or unreadable file leaves no sub items and no carousel.
    if (owner.m_subItems.empty()) return;
    std::vector<ICardSubject*> cards;
    // The cards point at the items owned by m_subItems, so those items must outlive the carousel
    // that is stored beside them.
    for (const auto& item : owner.m_subItems) cards.push_back(item.get());
    auto carousel = std::make_shared<CCarousel>(core, nullptr);
    carousel->Load(CCarousel::kOfferLayout, cards, CHousewares::kSubCarouselZ);
    owner.m_ownCarousel = std::move(carousel);
}

void CHousewares::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    // An item whose group equals its own id is a group entry: it shows only its name and its
    // requirements, without a price.
    if (m_groupId != m_itemId) {
        hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
        hints.AddValue(m_happiness, L"t_hint_happiness");
        if (m_relaxationBonus > 0.0f)
            hints.AddValue(m_relaxationBonus, L"t_relaxation_bonus_name");
        else
            hints.Add({}, 0, 0, 0, 0, 0.0f);   // keeps its place; the panel skips it
    }
    hints.AddRequirements(m_requirements);
}

// Housewares: the purchase and the fridge fill.
namespace {
constexpr int kFridgeGroup = 44;
constexpr int kTvGroup = 26;
constexpr int kTradeInGroups[] = {18, 19, 26, 44};

bool TradesIn(int groupId) {
    for (int g : kTradeInGroups)
        if (g == groupId) return true;
    return false;
}
} // namespace

int CHousewares::Purchase(float /*hours*/, int /*showDigit*/) {
    // The checks run in order: an owned card shows a message, an unqualified card and an item
    // without the appliance mark are refused silently, and only then is the price paid.
    if (m_ticket && m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
        return 0;
    }
    if (m_ticket && m_ticket->m_state == kTicketUnqualified) return 0;
    if (!m_applianceMark) return 0;
    if (!CArticle::Purchase(0.0f, 1)) return 0;

    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    g_pPersonage->SpendTime(0.0f, m_happiness, 0.0f, 0.0f);
    // The flag is set on exactly the third appliance bought.
    if (++fields.AppliancesBought() == 3) g_pPersonage->SetFlagByName(L"SubTaskBuyThreeUnitsOfHouseholdAppliances");
    AddSatisfiedReqFlag(*this);
    // A kitchen slot records only the item id, while a home slot also takes the colours of the
    // painted object.
    if (m_stuffType == kStuffKitchen) fields.KitchenStuff(m_groupId).itemId = m_itemId;
    if (m_stuffType == kStuffAppartment) RecordInHome(fields.HomeStuff(m_groupId));
    ShowBoughtMessage(*this);

    const int type = OwnedType(m_groupId);
    if (type >= 0) {
        // Only groups 18, 19, 26 and 44 trade in the previous piece, and the trade-in happens
        // before the new piece is remembered with TradeInValue of its cost. Group 40 has a type
        // but no trade-in.
        if (TradesIn(m_groupId)) TradeIn(*this, type);
        SetCardState(*this, kTicketOwned);
        g_pPersonage->SetMemForPurchasedItem(type, m_itemId, TradeInValue(m_cost));
    }
    if (m_groupId == kTvGroup) g_pPersonage->SetFlagByName(L"TV");
    if (m_groupId == kFridgeGroup) {
        if (fields.KitchenStuff(kFridgeGroup).itemId != -1) FillFridge(m_itemId);
        g_pPersonage->SetFlagByName(L"Refrigerator");
        g_pPersonage->SetFlagByName(L"SubTaskPurchaseFridge");
    }
    return 1;
}

// The home's object of the piece is the one the colour step painted: its colours go with the piece.
void CHousewares::RecordInHome(SFurnishing& slot) const {
    // The id is always recorded. The colours are copied only when the object exists, and otherwise
    // the slot keeps its earlier colours.
    slot.itemId = m_itemId;
    const auto found = g_StuffObjects.find(m_itemId);
    if (found == g_StuffObjects.end() || !found->second) return;
    // There are two colour slots of four floats each, and slot 1 fills colors[4..7].
    for (int c = 0; c < 2; ++c) {
        const SColorRGBA& colour = found->second->GetColor(c);
        const float rgba[4] = {colour.r, colour.g, colour.b, colour.a};
        std::copy(rgba, rgba + 4, slot.colors + c * 4);
    }
}

// Moves the stored food into the given model: the count is capped at its capacity, the first count
// slots are set to kind 1, and the slots of every other model are cleared.
void CHousewares::FillFridge(int itemId) {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    int capacity = 0;
    int32_t* own = fields.FridgeSlots(itemId, &capacity);
    if (!own) return;   // not a fridge model
    // For example, 12 units moved into a 10-slot model leave a count of 10, with slots 0..9 set to
    // 1.
    if (d.kitchenFoodCount > capacity) d.kitchenFoodCount = capacity;
    for (int i = 0; i < d.kitchenFoodCount; ++i) own[i] = 1;
    for (int model : {5001, 5002, 5003}) {
        int n = 0;
        int32_t* other = fields.FridgeSlots(model, &n);
        // The target model's own slots are skipped, so the food just placed is not cleared.
        if (other == own) continue;
        for (int i = 0; i < n; ++i) other[i] = 0;
    }
}
