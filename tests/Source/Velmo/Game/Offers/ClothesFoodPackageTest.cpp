// SPDX-License-Identifier: GPL-3.0-or-later
// Clothes into the wardrobe, and food packages into the fridge.
#include <cstring>

#include "Clothes.h"
#include "FoodPackage.h"
#include "GoodsFixture.h"
#include "Housewares.h"
#include "PersonageFields.h"
#include "ItemCatalogue.h"
#include "KindsFixture.h"

namespace {

using kinds1_test::KindsTest;

class ClothesTest : public KindsTest {
protected:
    // Builds a clothes piece with the given group, id, cost and charm and a fixed happiness of 4,
    // attaches it as available, and returns what Use answers.
    int Buy(int group, int id, int cost = 10, int charm = 3) {
        CClothes piece;
        piece.m_groupId = group;
        piece.m_itemId = id;
        piece.m_cost = cost;
        piece.m_charm = charm;
        piece.m_happiness = 4.0f;
        piece.m_nameWithArticle = L"a hat";
        Attach(piece);
        return piece.Use();
    }
    // Ann after her first days: as happy as can be, nothing spent on clothes, 19 in her purse.
    static constexpr const char* kAnnSave = "saves/first-day/VelmoSaves/Ann.vlm";
};

TEST_F(ClothesTest, ABoughtPieceIsKeptAndWorn) {
    ASSERT_NO_FATAL_FAILURE(PlaySave(kAnnSave));
    // The happiness must be within 4 of the top so that the result of exactly 100 shows the clamp.
    ASSERT_GT(saved.happiness + 4.0f, 100.0f);
    // In this case a group 102 piece goes to wardrobe row 1 and look row 1, so the first slot of
    // that row must be free beforehand.
    ASSERT_EQ(Data().ownedClothes[1][0].itemId, -1) << "her wardrobe's first torso slot is free";
    // Cost 10 and charm 6: the charm is stored as the slot's value and the cost is added to the
    // first goods counter.
    ASSERT_EQ(Buy(102, 21010, 10, 6), 1);
    EXPECT_EQ(Data().money, saved.money - 10);
    EXPECT_FLOAT_EQ(Data().happiness, 100.0f) << "clothes change happiness through the clamped needs";
    EXPECT_EQ(Data().ownedClothes[1][0].itemId, 21010);
    EXPECT_EQ(Data().ownedClothes[1][0].value, 6);
    EXPECT_FLOAT_EQ(Data().ownedClothes[1][0].colors[0], 1.0f) << "no image part: white";
    EXPECT_EQ(Data().lookColors[1].itemId, 21010);
    EXPECT_TRUE(Has(L"SubTaskBuyClothes"));
    EXPECT_EQ(Data().goodsCounters[0], saved.goodsCounters[0] + 10);
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].type, 4);
    EXPECT_EQ(feed[0].item, L"a hat");
    EXPECT_TRUE(g_soaringDigits.Digits().empty()) << "clothes show no floating price";
}

TEST_F(ClothesTest, AGroupOutsideTheWardrobeIsNeitherKeptNorWorn) {
    const SPersonageData before = Data();
    // Group 105 has no wardrobe row. The purchase still succeeds, but both the owned-clothes table
    // and the look colours stay byte-identical.
    ASSERT_EQ(Buy(105, 1), 1);
    EXPECT_EQ(std::memcmp(before.ownedClothes, Data().ownedClothes, sizeof before.ownedClothes), 0);
    EXPECT_EQ(std::memcmp(before.lookColors, Data().lookColors, sizeof before.lookColors), 0);
}

TEST_F(ClothesTest, NamedPiecesSetTheirFlagsByGender) {
    struct SCase { int gender, group, id; const wchar_t* flag; bool set; };
    // The flag depends on gender, group and id together. Id 22009 sets FormalTrousers only for
    // gender 1, while 22007 and 22008 set it only for gender 0. Id 21004 bought in group 104 sets
    // no Coat flag.
    const SCase cases[] = {
        {1, 102, 21004, L"Coat", true},           {0, 102, 21021, L"Kimono", true},
        {1, 102, 21022, L"TheatreSuit", true},    {1, 103, 22009, L"FormalTrousers", true},
        {0, 103, 22009, L"FormalTrousers", false}, {0, 103, 22007, L"FormalTrousers", true},
        {0, 103, 22008, L"FormalTrousers", true}, {1, 103, 22008, L"FormalTrousers", false},
        {1, 104, 23009, L"ClassicShoes", true},   {0, 104, 23009, L"ClassicShoes", false},
        {0, 104, 23004, L"ClassicShoes", true},   {1, 104, 21004, L"Coat", false},
    };
    for (const SCase& c : cases) {
        // Each row starts from a reset record with 100 in hand, so every piece is affordable and
        // no flag is left from an earlier row.
        personage->ResetData();
        Data().money = 100;
        Data().gender = c.gender;
        ASSERT_EQ(Buy(c.group, c.id), 1);
        EXPECT_EQ(Has(c.flag), c.set) << "gender " << c.gender << " id " << c.id;
    }
}

TEST_F(ClothesTest, SpendingAndFiveOutfits) {
    ASSERT_NO_FATAL_FAILURE(PlaySave(kAnnSave));
    ASSERT_EQ(saved.goodsCounters[0], 0);
    // The save's purse cannot cover the 300 piece, so 400 is borrowed first.
    ASSERT_NO_FATAL_FAILURE(Borrow(400));
    ASSERT_EQ(Buy(101, 20001, 300), 1);
    EXPECT_FALSE(Has(L"SubTaskSpentToClothes300")) << "300 is not above 300";
    for (int i = 0; i < 5; ++i) {
        // The first unit piece takes clothes spending from 300 to 301, past the threshold, so the
        // spending flag holds from the first pass on.
        ASSERT_EQ(Buy(102, 21001 + i, 1), 1);
        ASSERT_EQ(Buy(103, 22001 + i, 1), 1);
        EXPECT_TRUE(Has(L"SubTaskSpentToClothes300"));
        EXPECT_FALSE(Has(L"FiveOutfits"));
    }
    ASSERT_EQ(Buy(101, 20002, 1), 1);
    // With five pieces each of groups 102 and 103 and two of group 101, four pieces of group 104
    // are still not enough: only the fifth one sets FiveOutfits.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Buy(104, 23001 + i, 1), 1);
    EXPECT_FALSE(Has(L"FiveOutfits"));
    ASSERT_EQ(Buy(104, 23005, 1), 1);
    EXPECT_TRUE(Has(L"FiveOutfits"));
}

// The piece costs a unit more than she has.
TEST_F(ClothesTest, RefusedPaymentKeepsEverything) {
    const SPersonageData before = Data();
    // The cost is one unit above the fixture's saved money. Use returns 0, shows the
    // not-enough-money box and changes no byte of the record.
    EXPECT_EQ(Buy(102, 21004, saved.money + 1), 0);
    EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
}

TEST_F(ClothesTest, NamesComeFromTheClothesStoreSection) {
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<Piece Name=\"n_hat\" Charm=\"4\" GroupID=\"101\"/>"));
    CClothes piece;
    // The text section set before Load is replaced by the clothes store section when Load reads
    // the piece.
    piece.SetTextSection(L"k_circus");
    ASSERT_EQ(piece.Load(doc.Root(), core.get()), 1);
    EXPECT_EQ(piece.m_textSection, L"k_clothesstore");
    EXPECT_EQ(piece.m_charm, 4);
    EXPECT_EQ(piece.Kind(), kItemClothes);
}

TEST_F(ClothesTest, AClothesCatalogueLoadsThroughTheFactory) {
    // A two-piece catalogue. LoadGoods returns how many items it built from the prototype, and
    // each item keeps its own charm, so the second piece has 9.
    const std::wstring file = Write("Clothes.xml", "<Clothes GroupName=\"k_clothesstore\">"
                                                   "<Piece Name=\"n_hat\" ItemID=\"21001\" GroupID=\"101\" Charm=\"4\"/>"
                                                   "<Piece Name=\"n_coat\" ItemID=\"21004\" GroupID=\"101\" Charm=\"9\"/>"
                                                   "</Clothes>");
    std::vector<std::unique_ptr<CItem>> goods;
    ASSERT_EQ(LoadGoods(goods, file, std::make_unique<CClothes>(), core.get()), 2);
    for (const auto& item : goods) EXPECT_EQ(item->Kind(), kItemClothes);
    EXPECT_EQ(static_cast<const CClothes&>(*goods[1]).m_charm, 9);
}

// From the start of level 3 (no fridge at home yet), the loan in her purse: the fridge is bought at the
// electronics store, the food in packages.
class FoodTest : public kinds2_test::GoodsTest {
protected:
    // Each package is held in packs until the fixture ends. It costs 5 and gives 2 happiness, and
    // the amount is the number of fridge places it fills.
    int Buy(int amount, int state = kTicketAvailable) {
        auto& pack = *packs.emplace_back(std::make_unique<CFoodPackage>());
        pack.m_cost = 5;
        pack.m_amountOfFood = amount;
        pack.m_happiness = 2.0f;
        Shelve(pack, state);
        return pack.Use();
    }
    // Buys a kitchen appliance in group 44 with the given model and asserts that it lands in
    // kitchen slot 44. Reports are then cleared so that the fridge's own boxes do not mix into the
    // food checks.
    void BuyFridge(int model) {
        auto& fridge = *fridges.emplace_back(std::make_unique<CHousewares>());
        fridge.m_itemId = model;
        fridge.m_groupId = 44;
        fridge.m_cost = 10;
        fridge.m_stuffType = kStuffKitchen;
        fridge.m_applianceMark = 1;
        Shelve(fridge);
        ASSERT_EQ(fridge.Use(), 1);
        ASSERT_EQ(Data().kitchenStuff[44].itemId, model);
        ClearReports();
    }
    // The food in its slots, as the fridge model keeps it.
    std::vector<int32_t> Slots(int model) {
        int capacity = 0;
        // The slots and their capacity come from the record for this model. A null pointer, as
        // when no fridge is placed, gives an empty vector.
        const int32_t* slots = CPersonageFields(Data()).FridgeSlots(model, &capacity);
        return slots ? std::vector<int32_t>(slots, slots + capacity) : std::vector<int32_t>{};
    }
    std::vector<std::unique_ptr<CFoodPackage>> packs;
    std::vector<std::unique_ptr<CHousewares>> fridges;
};

TEST_F(FoodTest, PackagesFillFreeFridgeSlotsWithFood) {
    // Buying two packages of 2 fills all four places of model 5001, and each package takes 5 from
    // her money.
    ASSERT_EQ(Data().kitchenStuff[44].itemId, -1) << "no fridge in her save";
    ASSERT_NO_FATAL_FAILURE(BuyFridge(5001));
    ASSERT_EQ(Data().kitchenFoodCount, 0);
    ASSERT_EQ(Buy(2), 1);
    const std::vector<int32_t> first = Slots(5001);
    const int money = Data().money;
    ASSERT_EQ(Buy(2), 1);
    EXPECT_EQ(Data().kitchenFoodCount, 4);
    EXPECT_EQ(Data().money, money - 5);
    const std::vector<int32_t> now = Slots(5001);
    ASSERT_EQ(now.size(), 4u);
    // Filling new places must not rewrite the portions already stored, and every portion lies
    // between 1 and 3.
    EXPECT_EQ(now[0], first[0]) << "food already there stays as it was";
    EXPECT_EQ(now[1], first[1]);
    for (int32_t portion : now) {
        EXPECT_GE(portion, 1);
        EXPECT_LE(portion, 3);
    }
    EXPECT_TRUE(feed.empty());
}

TEST_F(FoodTest, RefusalsByCardAndRoom) {
    struct SFridgeRefusalRow { const char* what; int model, stored, amount, state, result; std::vector<std::wstring> boxes; };
    // Model 5001 holds 4, so 3 stored plus 2 more is refused. Model 0 skips the fridge purchase
    // entirely. An owned card returns 1 without a box and without changing anything.
    const SFridgeRefusalRow cases[] = {
        {"no fridge on the card", 5001, 0, 1, kTicketUnqualified, 0, {L"YouMustHaveFridge"}},
        {"already stocked today", 5001, 0, 1, kTicketOwned, 1, {}},
        {"three of four used, two more", 5001, 3, 2, kTicketAvailable, 0, {L"NoPlaceAtFridge"}},
        {"no fridge at home", 0, 0, 1, kTicketAvailable, 0, {L"NoPlaceAtFridge"}},
        {"eight-place fridge full", 5002, 8, 1, kTicketAvailable, 0, {L"NoPlaceAtFridge"}},
    };
    for (const SFridgeRefusalRow& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StartShopping());
        if (c.model) {
            ASSERT_NO_FATAL_FAILURE(BuyFridge(c.model));
        }
        if (c.stored) {
            ASSERT_EQ(Buy(c.stored), 1);
        }
        ASSERT_EQ(Data().kitchenFoodCount, c.stored);
        ClearReports();
        const SPersonageData before = Data();
        EXPECT_EQ(Buy(c.amount, c.state), c.result);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Keys(), c.boxes);
    }
}

TEST_F(FoodTest, TheLastPlaceOfEachFridgeIsFilled) {
    struct SFridgeRow { int model, capacity; };
    // The three models hold 4, 8 and 15 places. Filling all but one leaves the last slot at 0, and
    // one more package fills it, taking the food count to the capacity.
    for (const SFridgeRow& c : {SFridgeRow{5001, 4}, SFridgeRow{5002, 8}, SFridgeRow{5003, 15}}) {
        SCOPED_TRACE(c.model);
        ASSERT_NO_FATAL_FAILURE(StartShopping());
        ASSERT_NO_FATAL_FAILURE(BuyFridge(c.model));
        ASSERT_EQ(Buy(c.capacity - 1), 1);
        ASSERT_EQ(Slots(c.model).at(c.capacity - 1), 0);
        ASSERT_EQ(Buy(1), 1);
        EXPECT_NE(Slots(c.model).at(c.capacity - 1), 0);
        EXPECT_EQ(Data().kitchenFoodCount, c.capacity);
    }
}

} // namespace
