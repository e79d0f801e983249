// SPDX-License-Identifier: GPL-3.0-or-later
// Aircraft and dishes: direct need changes, owned records, marks and trophies.
#include <cstring>

#include "Aircraft.h"
#include "Dish.h"
#include "KindsFixture.h"

namespace {

using kinds1_test::KindsTest;

class AircraftTest : public KindsTest {
protected:
    void Buy(int id) {
        CAircraft plane;
        plane.m_itemId = id;
        plane.m_cost = 100;
        plane.m_happiness = 30.0f;
        plane.m_nameWithArticle = L"a glider";
        Attach(plane);
        ASSERT_EQ(plane.Use(), 1);
        EXPECT_EQ(card->m_state, kTicketOwned);
    }
};

TEST_F(AircraftTest, BuyingRaisesHappinessPastTheTopAndOwnsTheRecord) {
    Data().happiness = 90.0f;
    Buy(1);
    EXPECT_EQ(Data().money, 900);
    EXPECT_FLOAT_EQ(Data().happiness, 120.0f) << "the aircraft's happiness is not clamped";
    EXPECT_EQ(Data().aircraft[1].owned, 1);
    EXPECT_EQ(personage->HasMemForPurchasedItem(28, 1), 1);
    EXPECT_TRUE(Has(L"Airplane"));
    EXPECT_FALSE(Has(L"SubTaskBuyAirplane")) << "only ids 3, 4 and 5 count";
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"You have just bought a glider."});
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].type, 7);
    EXPECT_EQ(feed[0].item, L"a glider");
    EXPECT_EQ(feed[0].location, L"Aero club");
}

TEST_F(AircraftTest, TheThreeCountedAircraftMakeTheTrophy) {
    const std::pair<int, float> steps[] = {{3, 100.0f / 3.0f}, {1, 100.0f / 3.0f}, {4, 200.0f / 3.0f},
                                           {5, 100.0f}};
    for (const auto& [id, percent] : steps) {
        trophies.clear();
        Buy(id);
        ASSERT_EQ(trophies.size(), 1u);
        EXPECT_EQ(trophies[0].first, 7);
        EXPECT_NEAR(trophies[0].second, percent, 0.01f) << "after id " << id;
    }
    EXPECT_TRUE(Has(L"SubTaskBuyAirplane"));
}

TEST_F(AircraftTest, OnlyAnAvailableCardSells) {
    for (int state : {int(kTicketOwned), int(kTicketUnqualified), -1}) {
        ClearReports();
        CAircraft plane;
        plane.m_itemId = 3;
        plane.m_cost = 10;
        if (state >= 0) Attach(plane, state);
        const SPersonageData before = Data();
        EXPECT_EQ(plane.Use(), 0) << "state " << state;
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAlreadyAcquiredThisItem"});
    }
}

TEST_F(AircraftTest, AnIdOutsideTheRecordsIsLoggedNotWritten) {
    const SPersonageData before = Data();
    Buy(100);
    EXPECT_EQ(std::memcmp(before.aircraft, Data().aircraft, sizeof before.aircraft), 0);
    EXPECT_EQ(Data().vehicleId, before.vehicleId);
}

class DishTest : public KindsTest {
protected:
    std::unique_ptr<CDish> Make(int id, int cost, bool restaurant) {
        auto dish = std::make_unique<CDish>();
        dish->m_itemId = id;
        dish->m_cost = cost;
        dish->m_happiness = 5.0f;
        dish->m_satiety = 30.0f;
        dish->m_restaurant = restaurant ? 1 : 0;
        dish->m_name = L"Soup";
        return dish;
    }
};

TEST_F(DishTest, HungerDecidesAndSatietyMayPassTheTop) {
    struct SCase { float satiety; int result; float after; std::vector<std::wstring> boxes; };
    const SCase cases[] = {{99.0f, 1, 129.0f, {}}, {100.0f, 0, 100.0f, {L"YouAreNotHungry"}},
                           {20.0f, 1, 50.0f, {}}};
    for (const SCase& c : cases) {
        ClearReports();
        Data().satiety = c.satiety;
        Data().money = 100;
        auto dish = Make(0, 10, false);
        Attach(*dish);
        EXPECT_EQ(dish->Use(), c.result) << c.satiety;
        EXPECT_FLOAT_EQ(Data().satiety, c.after);
        EXPECT_EQ(Data().money, c.result ? 90 : 100);
        EXPECT_EQ(Boxes(), c.boxes);
        if (c.result) { EXPECT_TRUE(Playing(L"Vm_eat")); }
    }
    EXPECT_TRUE(feed.empty()) << "fast food posts nothing";
}

TEST_F(DishTest, FoodSpendingFlagAtThirty) {
    for (int i = 0; i < 3; ++i) {
        Data().satiety = 10.0f;
        auto dish = Make(0, 10, false);
        ASSERT_EQ(dish->Use(), 1);
        EXPECT_EQ(Has(L"SubTaskSpendToFood30"), i == 2) << "after " << (i + 1) * 10;
    }
    EXPECT_FLOAT_EQ(Data().moneySpentOnFood, 30.0f);
}

TEST_F(DishTest, RestaurantDishesMarkTheirIdAndTheTrophyPassesOneHundred) {
    for (int id = 0; id < 12; ++id) {
        trophies.clear();
        feed.clear();
        Data().satiety = 10.0f;
        auto dish = Make(id, 1, true);
        Attach(*dish);
        ASSERT_EQ(dish->Use(), 1);
        EXPECT_EQ(Data().dishValues[id], 1);
        ASSERT_EQ(trophies.size(), 1u);
        EXPECT_EQ(trophies[0].first, 10);
        EXPECT_NEAR(trophies[0].second, (id + 1) / 11.0f * 100.0f, 0.01f);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 16);
    }
    EXPECT_GT(trophies[0].second, 109.0f) << "twelve dishes take the trophy to 109.1";
    EXPECT_TRUE(Has(L"SubTaskEatAtRestaurant"));
    // The same dish again counts once.
    trophies.clear();
    Data().satiety = 10.0f;
    auto again = Make(3, 1, true);
    ASSERT_EQ(again->Use(), 1);
    EXPECT_NEAR(trophies.at(0).second, 12 / 11.0f * 100.0f, 0.01f);
}

TEST_F(DishTest, ADishIdOutsideTheMarksIsLoggedNotWritten) {
    const SPersonageData before = Data();
    auto dish = Make(50, 1, true);
    ASSERT_EQ(dish->Use(), 1);
    EXPECT_EQ(std::memcmp(before.dishValues, Data().dishValues, sizeof before.dishValues), 0);
    EXPECT_FLOAT_EQ(Data().nightProgress, before.nightProgress);
}

} // namespace
