// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogues of the kept goods: clean loads, ids inside the tables
// the purchases index, group entries with their sub-catalogue carousels.
#include <algorithm>
#include <functional>

#include "GoodsFixture.h"
#include "Housewares.h"
#include "ItemCatalogue.h"
#include "ItemHints.h"
#include "Jewel.h"
#include "Pet.h"
#include "Thing.h"
#include "Vehicle.h"
#include "Yacht.h"
#include "qelcore/Log.h"

namespace {

using kinds2_test::GoodsTest;

// One shipped store catalogue: its file stem under Stuff, a factory for the item type LoadGoods
// clones, and the allowed ItemID range for its top entries.
struct SCatalogue {
    const wchar_t* file;
    std::function<std::unique_ptr<CItem>()> prototype;
    int minId, maxId;   // item entries' ItemIDs (group entries are checked apart)
};

// The vehicle and yacht ranges are narrow because their ids index colour records; the pet store's
// upper bound lets in ids far above 99.
const SCatalogue kCatalogues[] = {
    {L"ElectronicsStore", [] { return std::make_unique<CHousewares>(); }, 18, 44},
    {L"PetStore", [] { return std::make_unique<CPet>(); }, 34, 37001},
    {L"JewelryStore", [] { return std::make_unique<CJewel>(); }, 0, 99},
    {L"Supermarket", [] { return std::make_unique<CThing>(); }, 0, 99},
    {L"VehicleStore", [] { return std::make_unique<CVehicle>(); }, 10, 15},   // the car colour records
    {L"YachtClub", [] { return std::make_unique<CYacht>(); }, 0, 4},          // the yacht colour records
};

class GoodsCatalogueTest : public GoodsTest {
protected:
    // Checks one loaded offer and, for a group entry, its sub-items.
    void CheckOffer(const CItem& item, int depth) {
        // Each check runs under the item's id, so a failure deep in a sub-item still names the
        // entry it came from.
        SCOPED_TRACE(item.m_itemId);
        EXPECT_FALSE(item.m_name.empty());
        EXPECT_FALSE(item.m_nameWithArticle.empty());
        EXPECT_FALSE(item.m_description.empty());
        EXPECT_GE(item.m_groupId, 0);
        // Group ids stay below 100 because purchases use them as slot indices in the home and
        // kitchen tables.
        EXPECT_LT(item.m_groupId, 100) << "groups index the home and kitchen slots";
        EXPECT_LE(item.m_requirements.size(), 4u);
        for (const std::wstring& req : item.m_requirements) {
            // A requirement whose id is 0 or whose text is empty would make the hint unreadable,
            // so the test fails on either.
            EXPECT_NE(CVelmo::GetRequirementId(req), 0) << qelcore::WideToUtf8(req);
            EXPECT_FALSE(CVelmo::GetText(req).empty()) << qelcore::WideToUtf8(req);
        }
        if (!item.m_satisfiedReq.empty()) { EXPECT_NE(CVelmo::GetRequirementId(item.m_satisfiedReq), 0); }
        CItemHints hints;
        item.BuildHint(hints);
        // Dropped counts hint parts that BuildHint could not place; any such part fails the entry.
        EXPECT_EQ(hints.Dropped(), 0u);
        // Depth 1 descends into sub-items exactly once, and sub-items are checked at depth 0 and
        // must have no children of their own.
        if (depth == 0) return;
        for (const auto& sub : item.m_subItems) {
            EXPECT_EQ(sub->m_groupId, item.m_itemId) << "a group's items name the group";
            EXPECT_EQ(sub->Kind(), item.Kind());
            EXPECT_TRUE(sub->m_subItems.empty());
            CheckOffer(*sub, 0);
        }
    }
};

TEST_F(GoodsCatalogueTest, EveryCatalogueLoadsCleanlyWithIdsInRange) {
    for (const SCatalogue& c : kCatalogues) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.file));
        // The error and warning counts are taken before each load, so only messages added by this
        // catalogue are judged.
        const size_t errors = LogCount(qelcore::LogLevel::Error, L"");
        const size_t warnings = LogCount(qelcore::LogLevel::Warning, L"");
        std::vector<std::unique_ptr<CItem>> goods;
        const int n = LoadGoods(goods, std::wstring(L"Data\\Velmo\\XMLs\\Stuff\\") + c.file + L".xml", c.prototype(),
                                core.get());
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 30);   // the largest, the supermarket, sells the things of the requirement table
        EXPECT_EQ(LogCount(qelcore::LogLevel::Warning, L""), warnings);
        // Every error the load adds must be a "Load model" one, since the headless core has no
        // models to load; any other error fails the test.
        EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L"Load model"),
                  LogCount(qelcore::LogLevel::Error, L"") - errors)
            << "only the headless core's missing models may complain";
        std::vector<int> ids;
        for (const auto& item : goods) {
            EXPECT_GE(item->m_itemId, c.minId);
            EXPECT_LE(item->m_itemId, c.maxId);
            // A linear count over the ids seen so far catches a repeated ItemID within one
            // catalogue, which is at most 30 entries.
            EXPECT_EQ(std::count(ids.begin(), ids.end(), item->m_itemId), 0) << "duplicate " << item->m_itemId;
            ids.push_back(item->m_itemId);
            CheckOffer(*item, 1);
        }
    }
}

TEST_F(GoodsCatalogueTest, GroupEntriesCarryTheirSubCataloguesInACarousel) {
    std::vector<std::unique_ptr<CItem>> goods;
    ASSERT_EQ(LoadGoods(goods, L"Data\\Velmo\\XMLs\\Stuff\\ElectronicsStore.xml", std::make_unique<CHousewares>(),
                        core.get()),
              4);
    for (const auto& group : goods) {
        SCOPED_TRACE(group->m_itemId);
        EXPECT_GE(group->m_subItems.size(), 2u);
        // A group entry owns a carousel holding exactly one card per sub-item; the first
        // sub-item's appliance mark shows the electronics groups are marked as appliances.
        ASSERT_TRUE(group->m_ownCarousel);
        EXPECT_EQ(group->m_ownCarousel->Count(), static_cast<int>(group->m_subItems.size()));
        const auto* first = dynamic_cast<const CHousewares*>(group->m_subItems[0].get());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_applianceMark, 1) << "electronics are appliances";
    }
    // The fourth group is 44. Its fridge models run in contiguous ids from 5001 in file order, and
    // all of them are kitchen stuff.
    const auto& fridges = goods[3]->m_subItems;
    ASSERT_EQ(goods[3]->m_itemId, 44);
    for (size_t i = 0; i < fridges.size(); ++i) {
        EXPECT_EQ(fridges[i]->m_itemId, 5001 + static_cast<int>(i)) << "fridge models";
        EXPECT_EQ(fridges[i]->m_stuffType, kStuffKitchen);
    }
    // A second load replaces the group's items and carousel.
    const std::weak_ptr<CCarousel> before = goods[0]->m_ownCarousel;
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(L"Data\\Velmo\\XMLs\\Stuff\\ElectronicsStore.xml"));
    // Loading the store's first element into the existing group entry must rebuild its items and
    // carousel rather than append to them.
    goods[0]->Load(qelxml::FirstChildElementAny(doc.Root()), core.get());
    EXPECT_TRUE(before.expired()) << "the earlier carousel is destroyed";
    ASSERT_TRUE(goods[0]->m_ownCarousel);
    EXPECT_EQ(goods[0]->m_ownCarousel->Count(), static_cast<int>(goods[0]->m_subItems.size()));
}

TEST_F(GoodsCatalogueTest, EveryFurnitureGroupFileLoads) {
    // Each furniture group must resolve to a file of at least two appartment items, each naming
    // that group.
    const int groups[] = {8, 9, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 25, 27, 40};
    for (int group : groups) {
        CHousewares entry;
        entry.m_itemId = group;
        std::vector<std::unique_ptr<CItem>> items;
        EXPECT_GE(LoadGoods(items, CHousewares::SubCatalogue(group), std::make_unique<CHousewares>(), core.get()), 2)
            << group;
        for (const auto& item : items) {
            EXPECT_EQ(item->m_groupId, group);
            EXPECT_EQ(item->m_stuffType, kStuffAppartment);
        }
    }
}

TEST_F(GoodsCatalogueTest, AGroupWithoutItemsGetsNoCarousel) {
    const std::string xml = "<Pets GroupName=\"k_petstore\"><Pet Name=\"n_pet_cats\" ItemID=\"34\" GroupID=\"34\"/>"
                            "<Pet Name=\"n_pet_x\" ItemID=\"33\" GroupID=\"33\"/></Pets>";
    std::vector<std::unique_ptr<CItem>> pets;
    // The inline catalogue has two pets: 34 names a sub-catalogue and gets a carousel, while 33
    // names none and is left with no items and no carousel.
    ASSERT_EQ(LoadGoods(pets, Write("pets.xml", xml), std::make_unique<CPet>(), core.get()), 2);
    EXPECT_TRUE(pets[0]->m_ownCarousel) << "cats come from their sub-catalogue";
    EXPECT_FALSE(pets[1]->m_ownCarousel) << "33 names no sub-catalogue";
    EXPECT_TRUE(pets[1]->m_subItems.empty());
}

TEST_F(GoodsCatalogueTest, VehicleDescriptionsAreBuiltFromTheValuesAsWritten) {
    const std::string xml = "<V GroupName=\"k_vehiclestore\"><Car Name=\"n_car_10\" ItemID=\"10\" GroupID=\"0\" "
                            "Cost=\"2000\" Speed=\"55.50\" Happiness=\"10\" Car=\"1\"/>"
                            "<Car Name=\"n_car_11\" ItemID=\"11\" GroupID=\"0\" Happiness=\"7\"/></V>";
    std::vector<std::unique_ptr<CItem>> cars;
    ASSERT_EQ(LoadGoods(cars, Write("cars.xml", xml), std::make_unique<CVehicle>(), core.get()), 2);
    // The description keeps the attribute text "55.50" as written, not a reformatted float, and
    // skips every part whose attribute is absent; a missing Car attribute leaves the mark at 0.
    EXPECT_EQ(cars[0]->m_description, L"Price   $2000\nSpeed   +55.50\nHappiness   +10\n");
    EXPECT_EQ(cars[1]->m_description, L"Happiness   +7\n") << "absent values leave their part out";
    EXPECT_EQ(static_cast<CVehicle&>(*cars[0]).m_carMark, 1);
    EXPECT_EQ(static_cast<CVehicle&>(*cars[1]).m_carMark, 0);
    EXPECT_FLOAT_EQ(static_cast<CVehicle&>(*cars[0]).m_speed, 55.5f);
}

} // namespace
