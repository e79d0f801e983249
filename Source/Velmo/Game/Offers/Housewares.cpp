// SPDX-License-Identifier: GPL-3.0-or-later
// Housewares: keys, group sub-catalogues and the hint.
#include "Housewares.h"

#include "Carousel.h"
#include "ItemCatalogue.h"
#include "ItemHints.h"
#include "qelcore/Xml.h"

namespace {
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
constexpr int kApplianceGroups[] = {18, 19, 26, 32, 40, 42, 43, 44};
struct SOwnedType { int groupId; int type; };
constexpr SOwnedType kOwnedTypes[] = {{40, 2}, {42, 3}, {43, 4}, {44, 5}, {18, 6}, {26, 7}, {19, 8}};
} // namespace

std::wstring CHousewares::SubCatalogue(int itemId) {
    for (const SGroupFile& g : kGroupFiles)
        if (g.itemId == itemId) return g.path;
    return {};
}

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
    if (qelxml::HasAttr(element, L"GroupID") && IsApplianceGroup(qelxml::AttrInt(element, L"GroupID")))
        m_applianceMark = 1;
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
    owner.m_ownCarousel.reset();
    std::vector<std::unique_ptr<CItem>> items;
    LoadGoods(items, path, std::move(prototype), core);
    owner.m_subItems = std::move(items);
    if (owner.m_subItems.empty()) return;
    std::vector<ICardSubject*> cards;
    for (const auto& item : owner.m_subItems) cards.push_back(item.get());
    auto carousel = std::make_shared<CCarousel>(core, nullptr);
    carousel->Load(CCarousel::kOfferLayout, cards, CHousewares::kSubCarouselZ);
    owner.m_ownCarousel = std::move(carousel);
}

void CHousewares::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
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
