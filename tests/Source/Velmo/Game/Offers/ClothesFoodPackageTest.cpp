// SPDX-License-Identifier: GPL-3.0-or-later
// Clothes into the wardrobe, and food packages into the fridge.
#include <cstring>

#include "BankAccount.h"
#include "Clothes.h"
#include "FoodPackage.h"
#include "ItemCatalogue.h"
#include "KindsFixture.h"

namespace {

using kinds1_test::KindsTest;

class ClothesTest : public KindsTest {
protected:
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
    // Money lent through the bank's offer.
    void Borrow(int amount) {
        CBankAccount loan;
        loan.m_operation = CBankAccount::kLoan;
        loan.m_amount = amount;
        Attach(loan);
        ASSERT_EQ(loan.Use(), 1);
        ClearReports();
    }
};

TEST_F(ClothesTest, ABoughtPieceIsKeptAndWorn) {
    ASSERT_NO_FATAL_FAILURE(PlaySave(kAnnSave));
    ASSERT_GT(saved.happiness + 4.0f, 100.0f);
    ASSERT_EQ(Data().ownedClothes[1][0].itemId, -1) << "her wardrobe's first torso slot is free";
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
    ASSERT_EQ(Buy(105, 1), 1);
    EXPECT_EQ(std::memcmp(before.ownedClothes, Data().ownedClothes, sizeof before.ownedClothes), 0);
    EXPECT_EQ(std::memcmp(before.lookColors, Data().lookColors, sizeof before.lookColors), 0);
}

TEST_F(ClothesTest, NamedPiecesSetTheirFlagsByGender) {
    struct SCase { int gender, group, id; const wchar_t* flag; bool set; };
    const SCase cases[] = {
        {1, 102, 21004, L"Coat", true},           {0, 102, 21021, L"Kimono", true},
        {1, 102, 21022, L"TheatreSuit", true},    {1, 103, 22009, L"FormalTrousers", true},
        {0, 103, 22009, L"FormalTrousers", false}, {0, 103, 22007, L"FormalTrousers", true},
        {0, 103, 22008, L"FormalTrousers", true}, {1, 103, 22008, L"FormalTrousers", false},
        {1, 104, 23009, L"ClassicShoes", true},   {0, 104, 23009, L"ClassicShoes", false},
        {0, 104, 23004, L"ClassicShoes", true},   {1, 104, 21004, L"Coat", false},
    };
    for (const SCase& c : cases) {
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
    ASSERT_NO_FATAL_FAILURE(Borrow(400));
    ASSERT_EQ(Buy(101, 20001, 300), 1);
    EXPECT_FALSE(Has(L"SubTaskSpentToClothes300")) << "300 is not above 300";
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Buy(102, 21001 + i, 1), 1);
        ASSERT_EQ(Buy(103, 22001 + i, 1), 1);
        EXPECT_TRUE(Has(L"SubTaskSpentToClothes300"));
        EXPECT_FALSE(Has(L"FiveOutfits"));
    }
    ASSERT_EQ(Buy(101, 20002, 1), 1);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Buy(104, 23001 + i, 1), 1);
    EXPECT_FALSE(Has(L"FiveOutfits"));
    ASSERT_EQ(Buy(104, 23005, 1), 1);
    EXPECT_TRUE(Has(L"FiveOutfits"));
}

// The piece costs a unit more than she has.
TEST_F(ClothesTest, RefusedPaymentKeepsEverything) {
    const SPersonageData before = Data();
    EXPECT_EQ(Buy(102, 21004, saved.money + 1), 0);
    EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
}

TEST_F(ClothesTest, NamesComeFromTheClothesStoreSection) {
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<Piece Name=\"n_hat\" Charm=\"4\" GroupID=\"101\"/>"));
    CClothes piece;
    piece.SetTextSection(L"k_circus");
    ASSERT_EQ(piece.Load(doc.Root(), core.get()), 1);
    EXPECT_EQ(piece.m_textSection, L"k_clothesstore");
    EXPECT_EQ(piece.m_charm, 4);
    EXPECT_EQ(piece.Kind(), kItemClothes);
}

TEST_F(ClothesTest, AClothesCatalogueLoadsThroughTheFactory) {
    const std::wstring file = Write("Clothes.xml", "<Clothes GroupName=\"k_clothesstore\">"
                                                   "<Piece Name=\"n_hat\" ItemID=\"21001\" GroupID=\"101\" Charm=\"4\"/>"
                                                   "<Piece Name=\"n_coat\" ItemID=\"21004\" GroupID=\"101\" Charm=\"9\"/>"
                                                   "</Clothes>");
    std::vector<std::unique_ptr<CItem>> goods;
    ASSERT_EQ(LoadGoods(goods, file, std::make_unique<CClothes>(), core.get()), 2);
    for (const auto& item : goods) EXPECT_EQ(item->Kind(), kItemClothes);
    EXPECT_EQ(static_cast<const CClothes&>(*goods[1]).m_charm, 9);
}

class FoodTest : public KindsTest {
protected:
    int Buy(int amount, int state = kTicketAvailable) {
        CFoodPackage pack;
        pack.m_cost = 5;
        pack.m_amountOfFood = amount;
        pack.m_happiness = 2.0f;
        Attach(pack, state);
        return pack.Use();
    }
};

TEST_F(FoodTest, PackagesFillFreeFridgeSlotsWithFood) {
    Data().kitchenStuff[44].itemId = 5001;
    Data().fridge4[0] = 2;
    Data().fridge4[2] = 3;
    Data().kitchenFoodCount = 2;
    ASSERT_EQ(Buy(2), 1);
    EXPECT_EQ(Data().kitchenFoodCount, 4);
    EXPECT_EQ(Data().money, saved.money - 5);
    EXPECT_EQ(Data().fridge4[0], 2);
    EXPECT_EQ(Data().fridge4[2], 3);
    for (int slot : {1, 3}) {
        EXPECT_GE(Data().fridge4[slot], 1);
        EXPECT_LE(Data().fridge4[slot], 3);
    }
    EXPECT_TRUE(feed.empty());
}

TEST_F(FoodTest, RefusalsByCardAndRoom) {
    struct SCase { const char* what; int model, stored, amount, state, result; std::vector<std::wstring> boxes; };
    const SCase cases[] = {
        {"no fridge on the card", 5001, 0, 1, kTicketUnqualified, 0, {L"YouMustHaveFridge"}},
        {"already stocked today", 5001, 0, 1, kTicketOwned, 1, {}},
        {"three of four used, two more", 5001, 3, 2, kTicketAvailable, 0, {L"NoPlaceAtFridge"}},
        {"no fridge at home", 0, 0, 1, kTicketAvailable, 0, {L"NoPlaceAtFridge"}},
        {"eight-place fridge full", 5002, 8, 1, kTicketAvailable, 0, {L"NoPlaceAtFridge"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearReports();
        Data().kitchenStuff[44].itemId = c.model;
        Data().kitchenFoodCount = c.stored;
        const SPersonageData before = Data();
        EXPECT_EQ(Buy(c.amount, c.state), c.result);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

TEST_F(FoodTest, TheLastPlaceOfEachFridgeIsFilled) {
    struct SCase { int model, capacity; int32_t* (*slots)(SPersonageData&); };
    const SCase cases[] = {
        {5001, 4, [](SPersonageData& d) { return d.fridge4; }},
        {5002, 8, [](SPersonageData& d) { return d.fridge8; }},
        {5003, 15, [](SPersonageData& d) { return d.fridge15; }},
    };
    for (const SCase& c : cases) {
        personage->ResetData();
        Data().money = 100;
        Data().kitchenStuff[44].itemId = c.model;
        int32_t* slots = c.slots(Data());
        for (int i = 0; i < c.capacity - 1; ++i) slots[i] = 1;
        Data().kitchenFoodCount = c.capacity - 1;
        ASSERT_EQ(Buy(1), 1) << c.model;
        EXPECT_NE(slots[c.capacity - 1], 0);
        EXPECT_EQ(Data().kitchenFoodCount, c.capacity);
    }
}

} // namespace
