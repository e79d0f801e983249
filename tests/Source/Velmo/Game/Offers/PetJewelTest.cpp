// SPDX-License-Identifier: GPL-3.0-or-later
// Pets and jewels: the pet trophy steps, raccoon and fish extras, the jewel trophy.
#include "GoodsFixture.h"
#include "Jewel.h"
#include "Pet.h"

namespace {

using kinds2_test::GoodsTest;

// Make gives each pet a relaxation bonus of 2.5, which later shows up as the home slot's value.
class PetTest : public GoodsTest {
protected:
    std::unique_ptr<CPet> Make(int itemId, int groupId, int cost = 100) {
        auto pet = std::make_unique<CPet>();
        pet->m_itemId = itemId;
        pet->m_groupId = groupId;
        pet->m_cost = cost;
        pet->m_relaxationBonus = 2.5f;
        return pet;
    }
};

// -1 marks the sixth pet, which must report no trophy. Ids run 34000 to 34005, and i % 4 cycles
// the groups 34 to 37. Trophy 12 steps by 20 per pet, yet the sub-task flag ends up held only once
// after six purchases.
TEST_F(PetTest, ThePetTrophyGrowsToTheFifthAndStaysAfter) {
    const float expected[] = {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, -1.0f};
    std::vector<std::unique_ptr<CPet>> pets;
    for (int i = 0; i < 6; ++i) {
        trophies.clear();
        pets.push_back(Make(34000 + i, 34 + i % 4));
        Shelve(*pets.back());
        ASSERT_EQ(pets.back()->Use(), 1);
        if (expected[i] < 0.0f) {
            EXPECT_TRUE(trophies.empty()) << "the sixth pet leaves the trophy alone";
        } else {
            ASSERT_EQ(trophies.size(), 1u) << "pet " << i + 1;
            EXPECT_EQ(trophies[0].first, 12);
            EXPECT_FLOAT_EQ(trophies[0].second, expected[i]);
        }
    }
    EXPECT_TRUE(Has(L"SubTaskBuyAnyHomePet"));
    EXPECT_EQ(FlagCopies(L"SubTaskBuyAnyHomePet"), 1);
}

// A group-37 pet sets the raccoon flags and memory (9, 37001). A guppy on the same carousel
// returns the raccoon's card but refunds nothing (money drops by exactly 100), and the raccoon
// memory stays. The goldfish then replaces the guppy and gets back 30 % of its 100, so 200 - 30 =
// 170 leaves her purse. The guppy memory goes, and slot 36 holds 36001 with value 2.5.
TEST_F(PetTest, GroupExtrasMarksAndTradeIn) {
    auto raccoon = Make(37001, 37);
    Shelve(*raccoon);
    ASSERT_EQ(raccoon->Use(), 1);
    EXPECT_TRUE(Has(L"Raccoon"));
    EXPECT_TRUE(Has(L"SubTaskPurchaseRaccoon"));
    EXPECT_EQ(personage->HasMemForPurchasedItem(9, 37001), 1);

    auto guppy = Make(36002, 36, 100);
    Shelve(*guppy);   // same carousel: the raccoon's card goes back, but it was kept as another type
    int money = Data().money;
    ASSERT_EQ(guppy->Use(), 1);
    EXPECT_EQ(raccoon->m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(Data().money, money - 100);
    EXPECT_EQ(personage->HasMemForPurchasedItem(9, 37001), 1);

    auto goldfish = Make(36001, 36, 200);
    Shelve(*goldfish);   // the guppy goes back with 30 % of its price
    money = Data().money;
    ASSERT_EQ(goldfish->Use(), 1);
    EXPECT_EQ(guppy->m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(Data().money, money - 200 + 30);
    EXPECT_EQ(personage->HasMemForPurchasedItem(12, 36002), 0);
    EXPECT_EQ(Data().homeStuff[36].itemId, 36001);
    EXPECT_FLOAT_EQ(Data().homeStuff[36].value, 2.5f);
    const std::pair<int, int> tank[] = {{33, 25000}, {38, 25020}, {39, 25021}};
    for (auto [slot, id] : tank) EXPECT_EQ(Data().homeStuff[slot].itemId, id);
    EXPECT_EQ(Data().petValues[2], 1) << "fish mark";
    EXPECT_EQ(Data().petValues[0], 0);
    EXPECT_EQ(personage->HasMemForPurchasedItem(12, 36001), 1);
}

// A cost of 0 in the table stands for purse + 1. In every case the money and visitCounters[7] must
// stay as they were. An unqualified card returns 1 without charging.
TEST_F(PetTest, CardStatesAndMissingMoney) {
    struct Case { int state; int cost; int result; const wchar_t* box; };
    const Case cases[] = {{kTicketOwned, 10, 0, L"YouAlreadyAcquiredThisItem"},
                          {kTicketUnqualified, 10, 1, nullptr},
                          {kTicketAvailable, 0, 0, L"NotEnoughMoney"}};   // 0: a unit more than she has
    for (const Case& c : cases) {
        ClearReports();
        auto pet = Make(35001, 35, c.cost ? c.cost : purse + 1);
        Shelve(*pet, c.state);
        EXPECT_EQ(pet->Use(), c.result);
        EXPECT_EQ(Data().money, purse);
        EXPECT_EQ(Data().visitCounters[7], saved.visitCounters[7]);
        EXPECT_EQ(Keys(), c.box ? std::vector<std::wstring>{c.box} : std::vector<std::wstring>{});
    }
}

class JewelTest : public GoodsTest {};

// Each jewel costs 100 and adds 4 happiness, so two purchases take 200 and add 8. Only id 7 sets
// the most-expensive flag and reports trophy 20 at 100. Using the same jewel again returns 0
// because its card is owned.
TEST_F(JewelTest, OnlyTheMostExpensiveJewelMakesTheTrophy) {
    for (int id : {3, 7}) {
        ClearReports();
        CJewel jewel;
        jewel.m_itemId = id;
        jewel.m_cost = 100;
        jewel.m_happiness = 4.0f;
        jewel.m_nameWithArticle = L"a ring";
        Shelve(jewel);
        ASSERT_EQ(jewel.Use(), 1);
        EXPECT_EQ(jewel.m_ticket->m_state, kTicketOwned);
        EXPECT_TRUE(Has(L"SubTaskBuyJewel"));
        EXPECT_EQ(Has(L"SubTaskBuyMostExpensiveJewel"), id == 7);
        EXPECT_EQ(trophies, (id == 7 ? std::vector<std::pair<int, float>>{{20, 100.0f}}
                                     : std::vector<std::pair<int, float>>{}));
        EXPECT_EQ(personage->HasMemForPurchasedItem(0, id), 1);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 10);
        EXPECT_EQ(feed[0].item, L"a ring");
        EXPECT_EQ(jewel.Use(), 0) << "an owned jewel is not sold twice";
    }
    EXPECT_EQ(Data().money, purse - 200);
    EXPECT_FLOAT_EQ(Data().happiness, saved.happiness + 8.0f);
}

} // namespace
