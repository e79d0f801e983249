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
    // Builds an aircraft card with fixed cost 100 and happiness 30, attaches it as an available
    // card and asserts that Use returns 1 and leaves the card owned. Callers rely on these fixed
    // values, so after one Buy the money is exactly 100 lower.
    void Buy(int id) {
        CAircraft plane;
        plane.m_itemId = id;
        plane.m_cost = 100;
        plane.m_happiness = 30.0f;
        plane.m_nameWithArticle = L"a glider";
        Attach(plane);
        // A failed ASSERT here returns only from Buy, not from the calling test, so the caller
        // keeps running and may report follow-on failures.
        ASSERT_EQ(plane.Use(), 1);
        EXPECT_EQ(card->m_state, kTicketOwned);
    }
};

// At the start of level 3 she is happy and owns no aircraft.
TEST_F(AircraftTest, BuyingRaisesHappinessPastTheTopAndOwnsTheRecord) {
    // The save must leave her happiness within 30 of the top so that adding 30 crosses 100. That
    // crossing is what shows the aircraft's happiness is added unclamped: for example, 80 saved
    // becomes 110, not 100.
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));
    ASSERT_GT(saved.happiness + 30.0f, 100.0f);
    ASSERT_EQ(Data().aircraft[1].owned, 0);
    ASSERT_FALSE(Has(L"Airplane"));
    Buy(1);
    EXPECT_EQ(Data().money, saved.money - 100);
    EXPECT_FLOAT_EQ(Data().happiness, saved.happiness + 30.0f) << "the aircraft's happiness is not clamped";
    EXPECT_EQ(Data().aircraft[1].owned, 1);
    // The purchase also leaves a purchased-item memory under the pair (28, 1), the kind and the
    // aircraft id.
    EXPECT_EQ(personage->HasMemForPurchasedItem(28, 1), 1);
    EXPECT_TRUE(Has(L"Airplane"));
    // Id 1 still sets the Airplane flag and owns its record; the sub-task flag is left to the
    // trophy test below.
    EXPECT_FALSE(Has(L"SubTaskBuyAirplane")) << "only ids 3, 4 and 5 count";
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"You have just bought a glider."});
    // Exactly one feed entry per purchase, carrying the article name and the place where it was
    // posted.
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].type, 7);
    EXPECT_EQ(feed[0].item, L"a glider");
    EXPECT_EQ(feed[0].location, L"Aero club");
}

TEST_F(AircraftTest, TheThreeCountedAircraftMakeTheTrophy) {
    // Each pair is an id and the trophy percent expected after it. Ids 3, 4 and 5 each add a
    // third: 3 gives 33.3, 1 leaves it at 33.3, 4 gives 66.7 and 5 gives 100. Every purchase still
    // reports the trophy once, even when the value is unchanged.
    const std::pair<int, float> steps[] = {{3, 100.0f / 3.0f}, {1, 100.0f / 3.0f}, {4, 200.0f / 3.0f},
                                           {5, 100.0f}};
    for (const auto& [id, percent] : steps) {
        // Cleared before each purchase so that trophies[0] is the report of this purchase alone.
        trophies.clear();
        Buy(id);
        ASSERT_EQ(trophies.size(), 1u);
        EXPECT_EQ(trophies[0].first, 7);
        EXPECT_NEAR(trophies[0].second, percent, 0.01f) << "after id " << id;
    }
    EXPECT_TRUE(Has(L"SubTaskBuyAirplane"));
}

TEST_F(AircraftTest, OnlyAnAvailableCardSells) {
    // The state -1 skips Attach, so the aircraft has no card at all. All three states must return
    // 0, leave the whole record byte-for-byte unchanged and show the same already-acquired box.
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
    // Id 100 lies past the aircraft records. Buy still asserts success and an owned card, yet the
    // records and the current vehicle id keep their values.
    Buy(100);
    EXPECT_EQ(std::memcmp(before.aircraft, Data().aircraft, sizeof before.aircraft), 0);
    EXPECT_EQ(Data().vehicleId, before.vehicleId);
}

class DishTest : public KindsTest {
protected:
    // Gives every dish 5 happiness and 30 satiety and stores the restaurant choice as 1 or 0;
    // callers then override the satiety to steer hunger.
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

// Dishes sized to her hunger (the test's own offers) bring her to 99 or 100 from her save's satiety.
TEST_F(DishTest, HungerDecidesAndSatietyMayPassTheTop) {
    struct SHungerRow { float first; float second; int result; float after; std::vector<std::wstring> boxes; };
    // Row one: the first dish brings her to 99, so she is still hungry, the second dish is eaten
    // and satiety reaches 129, past 100. Row two: she is at 100, not hungry, so Use returns 0,
    // satiety stays 100 and she pays only for the first dish.
    const SHungerRow cases[] = {{99.0f, 30.0f, 1, 129.0f, {}}, {100.0f, 30.0f, 0, 100.0f, {L"YouAreNotHungry"}}};
    for (const SHungerRow& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_NO_FATAL_FAILURE(PlaySave(kKindsSave));
        auto first = Make(0, 10, false);
        // The satiety is the gap from her saved value, so she lands exactly on c.first whatever
        // the save holds.
        first->m_satiety = c.first - saved.satiety;
        Attach(*first);
        ASSERT_EQ(first->Use(), 1) << "hungry at " << saved.satiety;
        EXPECT_FLOAT_EQ(Data().satiety, c.first);
        EXPECT_EQ(Data().money, saved.money - 10);
        EXPECT_TRUE(Playing(L"Vm_eat"));
        // Reports are cleared so that the box check at the end sees only the second dish.
        ClearReports();
        auto dish = Make(0, 10, false);
        dish->m_satiety = c.second;
        Attach(*dish);
        EXPECT_EQ(dish->Use(), c.result);
        EXPECT_FLOAT_EQ(Data().satiety, c.after);
        EXPECT_EQ(Data().money, saved.money - 10 - (c.result ? 10 : 0));
        EXPECT_EQ(Boxes(), c.boxes);
    }
    EXPECT_TRUE(feed.empty()) << "fast food posts nothing";
}

// Ann after her first days has spent 8 on food and has 19: a loan at the bank pays for the meals.
TEST_F(DishTest, FoodSpendingFlagAtThirty) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("saves/first-day/VelmoSaves/Ann.vlm"));
    ASSERT_LT(saved.moneySpentOnFood, 10.0f);
    ASSERT_FALSE(Has(L"SubTaskSpendToFood30"));
    // The save's purse is too small for three meals, so 100 is borrowed first.
    ASSERT_NO_FATAL_FAILURE(Borrow(100));
    // Two meals up to one short of 30, then one of a unit.
    const int first = static_cast<int>(30.0f - saved.moneySpentOnFood) - 1;
    for (int cost : {first / 2, first - first / 2, 1}) {
        auto dish = Make(0, cost, false);
        // One point of satiety keeps her hungry, so no meal is refused for fullness.
        dish->m_satiety = 1.0f;
        Attach(*dish);
        ASSERT_EQ(dish->Use(), 1);
        EXPECT_EQ(Has(L"SubTaskSpendToFood30"), cost == 1) << "after " << Data().moneySpentOnFood;
    }
    EXPECT_FLOAT_EQ(Data().moneySpentOnFood, 30.0f);
}

// Ann after her first days has eaten at no restaurant.
TEST_F(DishTest, RestaurantDishesMarkTheirIdAndTheTrophyPassesOneHundred) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("saves/first-day/VelmoSaves/Ann.vlm"));
    // Precondition: none of the twelve restaurant marks is set, so each dish below marks a new id.
    for (int id = 0; id < 12; ++id) ASSERT_EQ(Data().dishValues[id], 0) << id;
    for (int id = 0; id < 12; ++id) {
        trophies.clear();
        feed.clear();
        auto dish = Make(id, 1, true);
        dish->m_satiety = 1.0f;   // she stays hungry
        Attach(*dish);
        ASSERT_EQ(dish->Use(), 1);
        EXPECT_EQ(Data().dishValues[id], 1);
        ASSERT_EQ(trophies.size(), 1u);
        EXPECT_EQ(trophies[0].first, 10);
        // The percent is the number of marked ids over 11, times 100, and is not capped. Id 0
        // gives 9.09, id 10 gives 100 and id 11 gives 109.09.
        EXPECT_NEAR(trophies[0].second, (id + 1) / 11.0f * 100.0f, 0.01f);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 16);
    }
    EXPECT_GT(trophies[0].second, 109.0f) << "twelve dishes take the trophy to 109.1";
    EXPECT_TRUE(Has(L"SubTaskEatAtRestaurant"));
    // The same dish again counts once.
    trophies.clear();
    // Id 3 is already marked, so the count stays at 12 and the trophy is reported again at 109.09
    // rather than rising.
    auto again = Make(3, 1, true);
    again->m_satiety = 1.0f;
    ASSERT_EQ(again->Use(), 1);
    EXPECT_NEAR(trophies.at(0).second, 12 / 11.0f * 100.0f, 0.01f);
}

TEST_F(DishTest, ADishIdOutsideTheMarksIsLoggedNotWritten) {
    const SPersonageData before = Data();
    // Id 50 lies outside the marks. Use still succeeds, but no mark and not the night progress may
    // change.
    auto dish = Make(50, 1, true);
    ASSERT_EQ(dish->Use(), 1);
    EXPECT_EQ(std::memcmp(before.dishValues, Data().dishValues, sizeof before.dishValues), 0);
    EXPECT_FLOAT_EQ(Data().nightProgress, before.nightProgress);
}

} // namespace
