// SPDX-License-Identifier: GPL-3.0-or-later
// The authored catalogues of these kinds: each loads without a logged error
// into items of its kind, with names, and ids inside the tables they index.
#include <algorithm>
#include <functional>

#include "Aircraft.h"
#include "AquaparkProgram.h"
#include "ArtGalleryTour.h"
#include "BankAccount.h"
#include "CircusProgram.h"
#include "CollegeCourse.h"
#include "Dish.h"
#include "DolphinariumProgram.h"
#include "FoodPackage.h"
#include "ItemCatalogue.h"
#include "ItemHints.h"
#include "KindsFixture.h"

namespace {

using kinds1_test::KindsTest;

// One catalogue together with the kind its items must report and the bound its ids must stay
// under.
struct SCatalogue {
    const wchar_t* file;
    std::function<std::unique_ptr<CItem>()> prototype;
    int kind;
    int maxItemId;   // ids index a table of this size (exclusive), or none when 0
};

// Circus and ArtGallery both expect kItemTour. FastFood and Restaurant share the CDish prototype
// but read different files. Only FlyingClub, College and the two dish files bound their ids.
const SCatalogue kCatalogues[] = {
    {L"FlyingClub", [] { return std::make_unique<CAircraft>(); }, kItemAircraft, kVehicleRecords},
    {L"Aquapark", [] { return std::make_unique<CAquaparkProgram>(); }, kItemAquapark, 0},
    {L"ArtGallery", [] { return std::make_unique<CArtGalleryTour>(); }, kItemTour, 0},
    {L"Circus", [] { return std::make_unique<CCircusProgram>(); }, kItemTour, 0},
    {L"Dolphinarium", [] { return std::make_unique<CDolphinariumProgram>(); }, kItemDolphinarium, 0},
    {L"RichBank", [] { return std::make_unique<CBankAccount>(); }, kItemBankAccount, 0},
    {L"College", [] { return std::make_unique<CCollegeCourse>(); }, kItemCourse, kCourseCount},
    {L"FastFood", [] { return std::make_unique<CDish>(); }, kItemDish, kDishValues},
    {L"Restaurant", [] { return std::make_unique<CDish>(); }, kItemDish, kDishValues},
    {L"GroceryStore", [] { return std::make_unique<CFoodPackage>(); }, kItemFoodPackage, 0},
};

class ServicesCatalogueTest : public KindsTest {};

TEST_F(ServicesCatalogueTest, EveryCatalogueLoadsCleanlyIntoItsKind) {
    for (const SCatalogue& c : kCatalogues) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.file));
        const size_t errors = LogCount(qelcore::LogLevel::Error, L"");
        const size_t warnings = LogCount(qelcore::LogLevel::Warning, L"");
        std::vector<std::unique_ptr<CItem>> goods;
        // Unlike the leisure test, this one checks the count LoadGoods returns, which must lie
        // between 3 and 30 for every file.
        const int n = LoadGoods(goods, std::wstring(L"Data\\Velmo\\XMLs\\Stuff\\") + c.file + L".xml",
                                c.prototype(), core.get());
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 30);   // the largest, the supermarket, sells the things of the requirement table
        // Counts are compared with the snapshots taken before the load, so only messages from this
        // catalogue can fail it.
        EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L""), errors);
        EXPECT_EQ(LogCount(qelcore::LogLevel::Warning, L""), warnings);
        std::vector<int> ids;
        for (const auto& item : goods) {
            EXPECT_EQ(item->Kind(), c.kind);
            EXPECT_FALSE(item->m_name.empty()) << item->m_itemId;
            EXPECT_FALSE(item->m_nameWithArticle.empty()) << item->m_itemId;
            EXPECT_FALSE(item->m_description.empty()) << item->m_itemId;
            EXPECT_GE(item->m_itemId, 0);
            // A zero bound skips the check. College ids must be below kCourseCount and FlyingClub
            // ids below kVehicleRecords.
            if (c.maxItemId) { EXPECT_LT(item->m_itemId, c.maxItemId); }
            // A missing GroupId key leaves -1 (see MissingKeysKeepDefaults), so this requires
            // every shipped item to set one.
            EXPECT_GE(item->m_groupId, 0);
            EXPECT_LE(item->m_requirements.size(), 4u);
            for (const std::wstring& req : item->m_requirements) {
                EXPECT_NE(CVelmo::GetRequirementId(req), 0) << qelcore::WideToUtf8(req);
                EXPECT_FALSE(CVelmo::GetText(req).empty()) << qelcore::WideToUtf8(req);
            }
            // Unlike the leisure courses, these items may leave the completion key empty. When one
            // is given, it must be a known requirement.
            if (!item->m_satisfiedReq.empty()) {
                EXPECT_NE(CVelmo::GetRequirementId(item->m_satisfiedReq), 0);
            }
            // Counts the id among those already seen, so a repeat fails and names the id.
            EXPECT_EQ(std::count(ids.begin(), ids.end(), item->m_itemId), 0) << "duplicate id " << item->m_itemId;
            ids.push_back(item->m_itemId);
            CItemHints hints;
            item->BuildHint(hints);
            // The hint built for each item must fit within the cap, with no line dropped.
            EXPECT_EQ(hints.Dropped(), 0u);
        }
    }
}

// Reads kind-specific keys from four files: college gains, classes and completion keys; the
// restaurant flag and satiety of dishes; bank operations.
TEST_F(ServicesCatalogueTest, KindKeysAreRead) {
    std::vector<std::unique_ptr<CItem>> goods;
    ASSERT_GT(LoadGoods(goods, L"Data\\Velmo\\XMLs\\Stuff\\College.xml", std::make_unique<CCollegeCourse>(),
                        core.get()), 0);
    bool trainer = false;
    for (const auto& item : goods) {
        const auto& course = static_cast<const CCollegeCourse&>(*item);
        EXPECT_GT(course.m_numOfClasses, 0);
        // Only the sum of the three gains must be positive, so a course may add to just one stat.
        EXPECT_GT(course.m_addCharm + course.m_addIntelligence + course.m_addPracticality, 0.0f);
        EXPECT_FALSE(course.m_satisfiedReq.empty());
        // Records whether any course has id 5. The check comes after the loop, so the course may
        // appear anywhere in the file.
        trainer = trainer || course.m_itemId == 5;
    }
    EXPECT_TRUE(trainer) << "course 5 is the animal trainer's";

    // Cleared before each load so every loop below sees only the items of the file just read.
    goods.clear();
    ASSERT_GT(LoadGoods(goods, L"Data\\Velmo\\XMLs\\Stuff\\Restaurant.xml", std::make_unique<CDish>(), core.get()), 0);
    // Restaurant dishes have m_restaurant 1. Fast food has 0 and must also give positive satiety.
    for (const auto& item : goods) EXPECT_EQ(static_cast<const CDish&>(*item).m_restaurant, 1);
    goods.clear();
    ASSERT_GT(LoadGoods(goods, L"Data\\Velmo\\XMLs\\Stuff\\FastFood.xml", std::make_unique<CDish>(), core.get()), 0);
    for (const auto& item : goods) {
        EXPECT_EQ(static_cast<const CDish&>(*item).m_restaurant, 0);
        EXPECT_GT(static_cast<const CDish&>(*item).m_satiety, 0.0f);
    }
    goods.clear();
    ASSERT_GT(LoadGoods(goods, L"Data\\Velmo\\XMLs\\Stuff\\RichBank.xml", std::make_unique<CBankAccount>(),
                        core.get()), 0);
    // m_operation indexes this four-slot tally, and every operation from 0 to 3 must occur at
    // least once in the bank file.
    int seen[4] = {};
    for (const auto& item : goods) ++seen[static_cast<const CBankAccount&>(*item).m_operation];
    for (int op = 0; op < 4; ++op) EXPECT_GT(seen[op], 0) << "operation " << op;
}

} // namespace
