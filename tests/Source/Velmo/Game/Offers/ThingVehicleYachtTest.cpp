// SPDX-License-Identifier: GPL-3.0-or-later
// Supermarket things, vehicles and yachts.
#include "ColorObj.h"
#include "GoodsFixture.h"
#include "Thing.h"
#include "Vehicle.h"
#include "Yacht.h"

namespace {

using kinds2_test::GoodsTest;

// Buys supermarket things, vehicles and yachts through the goods fixture. Each test builds an
// item, shelves it to get a card, calls Use, and checks money against the fixture's purse along
// with the card state, flags, trophies, message keys and feed posts. ThingTest keeps one kettle
// configured in SetUp, while VehicleTest and YachtTest make fresh items with Make and keep them
// alive as long as their shelved cards. One stand-alone test swaps the global character so it can
// call the static vehicle switch without a fixture.
class ThingTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        thing.m_itemId = 4;
        thing.m_cost = 50;
        thing.m_nameWithArticle = L"a kettle";
        thing.m_satisfiedReq = L"TV";
    }
    CThing thing;
};

// The card becomes owned when the requirement flag found room, or when there is no flag to add.
// With a full list the purchase still charges 50, records the item and posts type 12, but the card
// stays available and TV is not set.
TEST_F(ThingTest, TheCardIsOwnedOnlyWhenTheRequirementFoundRoom) {
    struct Case { bool full; const wchar_t* req; int state; int copies; };
    const Case cases[] = {{false, L"TV", kTicketOwned, 1},
                          {true, L"TV", kTicketAvailable, 0},
                          {false, L"", kTicketOwned, 0}};   // grants nothing: no flag, still owned
    for (const Case& c : cases) {
        ClearReports();
        ASSERT_NO_FATAL_FAILURE(StartShopping());
        if (c.full) FillFlags();   // a list with no room left: no save comes near it
        thing.m_satisfiedReq = c.req;
        Shelve(thing);
        ASSERT_EQ(thing.Use(), 1);
        EXPECT_EQ(Data().money, purse - 50);
        EXPECT_EQ(thing.m_ticket->m_state, c.state) << "full " << c.full;
        EXPECT_EQ(FlagCopies(L"TV"), c.copies);
        EXPECT_EQ(personage->HasMemForPurchasedItem(1, 4), 1) << "paid goods are recorded";
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 12);
    }
}

// Setting the card back to available lets the kettle be bought three times for 150 in all, yet TV
// keeps a single copy. An unqualified card then returns 1 without charging.
TEST_F(ThingTest, RepeatedPurchasesKeepOneFlag) {
    Shelve(thing);
    for (int i = 0; i < 3; ++i) {
        thing.m_ticket->m_state = kTicketAvailable;
        ASSERT_EQ(thing.Use(), 1);
    }
    EXPECT_EQ(FlagCopies(L"TV"), 1);
    thing.m_ticket->m_state = kTicketUnqualified;
    EXPECT_EQ(thing.Use(), 1) << "an unqualified card ends quietly";
    EXPECT_EQ(Data().money, purse - 150);
}

class VehicleTest : public GoodsTest {
protected:
    // Every test car gives 60 happiness and carries mark 1; only the id, speed and cost vary.
    std::unique_ptr<CVehicle> Make(int id, float speed, int cost = 100) {
        auto car = std::make_unique<CVehicle>();
        car->m_itemId = id;
        car->m_speed = speed;
        car->m_cost = cost;
        car->m_happiness = 60.0f;
        car->m_carMark = 1;
        car->m_name = L"Roadster";
        return car;
    }
};

// A speed of 80 is the threshold for the fastest-car task: 79.9 misses it and 80.0 sets it. Every
// purchase also sets the any-vehicle and Car flags, makes the car's speed the walk speed and adds
// the full 60 happiness.
TEST_F(VehicleTest, SpeedDecidesTheFastestCarFlag) {
    const std::pair<float, bool> cases[] = {{79.9f, false}, {80.0f, true}};
    // The cards stay in the showroom, so their cars must outlive the loop.
    std::vector<std::unique_ptr<CVehicle>> cars;
    for (auto [speed, fast] : cases) {
        ASSERT_NO_FATAL_FAILURE(StartShopping());
        auto& car = cars.emplace_back(Make(11, speed));
        Shelve(*car);
        ASSERT_EQ(car->Use(), 1);
        EXPECT_EQ(Has(L"SubTaskBuyFastestCar"), fast) << speed;
        EXPECT_TRUE(Has(L"SubTaskBuyAnyVehicle"));
        EXPECT_TRUE(Has(L"Car"));
        EXPECT_FLOAT_EQ(Data().walkSpeed, speed);
        EXPECT_FLOAT_EQ(Data().happiness, saved.happiness + 60.0f) << "not clamped";
    }
}

// A car without a preview reports only trophy 6 at 0. The previewed car becomes current, its
// record is owned and its preview colour is copied, and it reports trophy 23 at 100 and then
// trophy 6 at 100/6, about 16.67. The first car's card returns to available, and money ends at
// purse − 300 − 500 + 90.
TEST_F(VehicleTest, PreviewMakesTheCurrentVehicleAndCountsForTheTrophy) {
    auto first = Make(10, 50.0f, 300);
    auto fastest = Make(15, 90.0f, 500);
    fastest->m_preview = std::make_unique<CColorObj>(core.get());
    fastest->m_preview->SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    Shelve(*first);
    Shelve(*fastest);
    ASSERT_EQ(first->Use(), 1);
    EXPECT_EQ(trophies, (std::vector<std::pair<int, float>>{{6, 0.0f}})) << "no preview: the record is not owned";
    trophies.clear();
    ASSERT_EQ(fastest->Use(), 1);
    EXPECT_EQ(Data().vehicleId, 15);
    EXPECT_EQ(Data().cars[15].owned, 1);
    EXPECT_FLOAT_EQ(Data().cars[15].colors[1], 0.2f);
    ASSERT_EQ(trophies.size(), 2u);
    EXPECT_EQ(trophies[0], (std::pair<int, float>{23, 100.0f}));
    EXPECT_EQ(trophies[1].first, 6);
    EXPECT_NEAR(trophies[1].second, 100.0f / 6.0f, 0.01f);
    EXPECT_EQ(first->m_ticket->m_state, kTicketAvailable) << "the first car is traded in";
    EXPECT_EQ(Data().money, purse - 300 - 500 + 90);
    ASSERT_FALSE(feed.empty());
    EXPECT_EQ(feed.back().type, 6);
    EXPECT_EQ(feed.back().item, L"Roadster");
}

// Unqualified and owned cards refuse with their own box, and a car that was never shelved has no
// card and returns 0 with no box. In every case money stays at the purse.
TEST_F(VehicleTest, RefusalsByCard) {
    struct Case { int state; bool ticket; const wchar_t* box; };
    const Case cases[] = {{kTicketUnqualified, true, L"YouAreUnqualified"},
                          {kTicketOwned, true, L"YouAlreadyAcquiredThisItem"},
                          {kTicketAvailable, false, nullptr}};
    for (const Case& c : cases) {
        ClearReports();
        auto car = Make(12, 60.0f);
        if (c.ticket) Shelve(*car, c.state);
        EXPECT_EQ(car->Use(), 0);
        EXPECT_EQ(Data().money, purse);
        EXPECT_EQ(Keys(), c.box ? std::vector<std::wstring>{c.box} : std::vector<std::wstring>{});
    }
}

// A local character is made the global one so the static MakeCurrent acts on it. With a null
// preview only the current id changes and record 12 stays unowned. The previous global is restored
// at the end.
TEST(VehicleSetPlayer, WithoutPreviewOnlyTheCurrentIdChanges) {
    CPersonage pers(nullptr, nullptr);
    CPersonage* saved = g_pPersonage;
    g_pPersonage = &pers;
    CVehicle::MakeCurrent(12, nullptr);
    EXPECT_EQ(pers.Data().vehicleId, 12);
    EXPECT_EQ(pers.Data().cars[12].owned, 0);
    g_pPersonage = saved;
}

class YachtTest : public GoodsTest {
protected:
    std::unique_ptr<CYacht> Make(int id) {
        auto y = std::make_unique<CYacht>();
        y->m_itemId = id;
        // Each test yacht costs 100 and adds 70 happiness.
        y->m_cost = 100;
        y->m_happiness = 70.0f;
        y->m_nameWithArticle = L"a sloop";
        return y;
    }
};

TEST_F(YachtTest, YachtsOwnTheirRecordsAndLiftHappinessPastTheTop) {
    // A new character's record 0 starts owned, so it counts from the start; she has bought none.
    ASSERT_EQ(Data().yachts[0].owned, 1);
    for (int id = 1; id < 5; ++id) ASSERT_EQ(Data().yachts[id].owned, 0) << id;
    const float steps[] = {40.0f, 60.0f, 80.0f};
    std::vector<std::unique_ptr<CYacht>> yachts;
    // Buying yachts 2, 3 and 4 reports trophy 8 at 40, 60 and 80, rising by 20 with each purchase,
    // with record 0 already owned. Happiness grows by 3 × 70 = 210 unclamped, and the cards stay
    // owned.
    for (int id = 0; id < 3; ++id) {
        trophies.clear();
        yachts.push_back(Make(id + 2));
        Shelve(*yachts.back());
        ASSERT_EQ(yachts.back()->Use(), 1);
        ASSERT_EQ(trophies.size(), 1u);
        EXPECT_EQ(trophies[0].first, 8);
        EXPECT_NEAR(trophies[0].second, steps[id], 0.001f);
    }
    EXPECT_FLOAT_EQ(Data().happiness, saved.happiness + 210.0f) << "not clamped";
    EXPECT_EQ(Data().yachts[3].owned, 1);
    EXPECT_TRUE(Has(L"SubTaskBuyYacht")) << "yacht 3 sets the task";
    EXPECT_EQ(personage->HasMemForPurchasedItem(27, 4), 1);
    EXPECT_EQ(yachts[0]->m_ticket->m_state, kTicketOwned) << "yachts are not traded in";
    EXPECT_EQ(feed.back().type, 8);
    EXPECT_EQ(feed.back().item, L"a sloop");
}

// Selling a yacht twice sets TV only once, and a yacht with no requirement key adds no flag but is
// still sold.
TEST_F(YachtTest, RequirementFlagOnceAndNoneWithoutKey) {
    auto a = Make(0);
    a->m_satisfiedReq = L"TV";
    Shelve(*a);
    ASSERT_EQ(a->Use(), 1);
    a->m_ticket->m_state = kTicketAvailable;
    ASSERT_EQ(a->Use(), 1);
    EXPECT_EQ(FlagCopies(L"TV"), 1);
    auto b = Make(1);
    Shelve(*b);
    const int before = FlagCopies(L"TV");
    ASSERT_EQ(b->Use(), 1) << "a yacht granting nothing is still sold";
    EXPECT_EQ(FlagCopies(L"TV"), before);
}

TEST_F(YachtTest, UnqualifiedAndOwnedRefusals) {
    // Unlike vehicles, an unqualified yacht card shows the incomplete-requirements box, while an
    // owned card shows the already-acquired box. Money is untouched either way.
    for (int state : {kTicketUnqualified, kTicketOwned}) {
        ClearReports();
        auto y = Make(1);
        Shelve(*y, state);
        EXPECT_EQ(y->Use(), 0);
        EXPECT_EQ(Data().money, purse);
        EXPECT_EQ(Keys(), std::vector<std::wstring>{state == kTicketOwned ? L"YouAlreadyAcquiredThisItem"
                                                                           : L"YouAreNotCompleteAllRequirements"});
    }
}

} // namespace
