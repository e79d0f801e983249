// SPDX-License-Identifier: GPL-3.0-or-later
// Housewares: appliance counting, the fridge fill, the television trade-in and the refusals.
#include <algorithm>

#include "GoodsFixture.h"
#include "Housewares.h"
#include "OfferSteps.h"
#include "ColorObj.h"
#include "PlaceInterface.h"

namespace {

using kinds2_test::GoodsTest;

class HousewaresTest : public GoodsTest {
protected:
    // Builds an unshelved piece whose appliance mark comes from the group table, so a test's group
    // choice alone decides whether the purchase counts towards the appliance task; every piece
    // adds 5 happiness.
    std::unique_ptr<CHousewares> Make(int itemId, int groupId, int cost, int stuff = kStuffAppartment) {
        auto h = std::make_unique<CHousewares>();
        h->m_itemId = itemId;
        h->m_groupId = groupId;
        h->m_cost = cost;
        h->m_happiness = 5.0f;
        h->m_stuffType = stuff;
        h->m_applianceMark = CHousewares::IsApplianceGroup(groupId) ? 1 : 0;
        return h;
    }
};

// Four purchases at 10 each: groups 40, 42 and 43 are appliances, so the flag appears after the
// third, and the fourth (group 32) must neither add a second copy nor take the first away.
TEST_F(HousewaresTest, TheThirdApplianceSetsTheTaskFlagAndTheFourthNothingMore) {
    std::vector<std::unique_ptr<CHousewares>> goods;
    const int groups[] = {40, 42, 43, 32};
    for (int i = 0; i < 4; ++i) {
        goods.push_back(Make(100 + i, groups[i], 10));
        Shelve(*goods.back());
        ASSERT_EQ(goods.back()->Use(), 1);
        EXPECT_EQ(Has(L"SubTaskBuyThreeUnitsOfHouseholdAppliances"), i >= 2) << "after appliance " << i + 1;
        EXPECT_EQ(FlagCopies(L"SubTaskBuyThreeUnitsOfHouseholdAppliances"), i >= 2 ? 1 : 0);
    }
    EXPECT_EQ(Data().money, purse - 40);
    // Four pieces at 5 happiness each give +20, capped at 100 when her save already stands near
    // the top.
    EXPECT_FLOAT_EQ(Data().happiness, std::min(100.0f, saved.happiness + 20.0f)) << "clamped at the top";
    EXPECT_EQ(Data().homeStuff[42].itemId, 101);
    // OwnedType maps 32 to -1, so this card stays purchasable, while group 40's card turns owned.
    EXPECT_EQ(goods[3]->m_ticket->m_state, kTicketAvailable) << "group 32 is not recorded as owned";
    EXPECT_EQ(goods[0]->m_ticket->m_state, kTicketOwned);
    EXPECT_FLOAT_EQ(personage->RemMemForPurchasedItem(2, 100), 3.0f);
}

// Each refusal must leave her money and the shop's visit counter as they were, and show only the
// expected box, or none.
TEST_F(HousewaresTest, CardAndApplianceRefusalsTakeNothing) {
    struct Case { int group; int state; int result; const wchar_t* box; };
    const Case cases[] = {{26, kTicketOwned, 0, L"YouAlreadyAcquiredThisItem"},
                          {26, kTicketUnqualified, 0, nullptr},
                          {23, kTicketAvailable, 0, nullptr},   // a table is not sold here
                          {26, kTicketAvailable, 0, L"NotEnoughMoney"}};
    for (const Case& c : cases) {
        ClearReports();
        // Only the money case prices the piece one unit above her purse; the others cost 10, so
        // money cannot be the cause of their refusal.
        auto h = Make(7, c.group, c.box && std::wstring(c.box) == L"NotEnoughMoney" ? purse + 1 : 10);
        Shelve(*h, c.state);
        const int money = Data().money;
        EXPECT_EQ(h->Use(), c.result);
        EXPECT_EQ(Data().money, money);
        EXPECT_EQ(Data().visitCounters[6], saved.visitCounters[6]);
        EXPECT_EQ(Keys(), c.box ? std::vector<std::wstring>{c.box} : std::vector<std::wstring>{}) << c.group;
    }
}

// The kitchen fridge of group 44 sets the food count to 8 from 11, puts one portion in each of the
// eight slots, and empties the 4- and 15-slot arrays even though they were full.
TEST_F(HousewaresTest, TheEightSlotFridgeKeepsEightPortionsAndClearsTheOtherModels) {
    std::fill(std::begin(Data().fridge4), std::end(Data().fridge4), 2);
    std::fill(std::begin(Data().fridge15), std::end(Data().fridge15), 3);
    Data().fridge8[7] = 0;
    Data().kitchenFoodCount = 11;
    auto fridge = Make(5002, 44, 100, kStuffKitchen);
    Shelve(*fridge);
    ASSERT_EQ(fridge->Use(), 1);
    EXPECT_EQ(Data().kitchenStuff[44].itemId, 5002);
    EXPECT_EQ(Data().kitchenFoodCount, 8);
    for (int v : Data().fridge8) EXPECT_EQ(v, 1);
    for (int v : Data().fridge4) EXPECT_EQ(v, 0);
    for (int v : Data().fridge15) EXPECT_EQ(v, 0);
    EXPECT_TRUE(Has(L"Refrigerator"));
    EXPECT_TRUE(Has(L"SubTaskPurchaseFridge"));
}

// With no kitchen fridge recorded (itemId -1), an appartment-type fridge still sets the
// Refrigerator flag but leaves the food count at 11.
TEST_F(HousewaresTest, AnAppartmentFridgeLeavesTheFoodAlone) {
    Data().kitchenFoodCount = 11;
    Data().kitchenStuff[44].itemId = -1;
    auto fridge = Make(5001, 44, 100, kStuffAppartment);
    Shelve(*fridge);
    ASSERT_EQ(fridge->Use(), 1);
    EXPECT_EQ(Data().kitchenFoodCount, 11) << "no fridge in the kitchen: nothing to fill";
    EXPECT_TRUE(Has(L"Refrigerator"));
}

// Both televisions share group 26. The second purchase frees the first card, refunds the truncated
// trade-in value (333 × 0.3 = 99.9 → 99), and swaps the memory entry under owned type 7.
TEST_F(HousewaresTest, ASecondTelevisionTradesTheFirstIn) {
    auto first = Make(301, 26, 333);
    auto second = Make(302, 26, 500);
    Shelve(*first);
    Shelve(*second);
    ASSERT_EQ(first->Use(), 1);
    EXPECT_EQ(Data().money, purse - 333);
    EXPECT_TRUE(Has(L"TV"));
    ASSERT_EQ(second->Use(), 1);
    EXPECT_EQ(first->m_ticket->m_state, kTicketAvailable);
    EXPECT_EQ(second->m_ticket->m_state, kTicketOwned);
    EXPECT_EQ(Data().money, purse - 333 - 500 + 99) << "30 % of 333 is 99.9, paid as 99";
    EXPECT_EQ(personage->HasMemForPurchasedItem(7, 301), 0);
    EXPECT_EQ(personage->HasMemForPurchasedItem(7, 302), 1);
    EXPECT_EQ(FlagCopies(L"TV"), 1);
}

// The card is reset to available before each purchase so that all three go through; the
// requirement must still appear only once, so that a single removal clears it.
TEST_F(HousewaresTest, ARepeatedPurchaseWritesItsRequirementOnce) {
    auto lamp = Make(17001, 40, 10);
    lamp->m_satisfiedReq = L"TV";
    Shelve(*lamp);
    for (int i = 0; i < 3; ++i) {
        lamp->m_ticket->m_state = kTicketAvailable;
        ASSERT_EQ(lamp->Use(), 1);
    }
    EXPECT_EQ(FlagCopies(L"TV"), 1);
    personage->RemoveFlagByName(L"TV");
    EXPECT_FALSE(Has(L"TV")) << "one removal clears the flag";
}

// Pure table lookups, with no fixture: group 24 has no sub-catalogue, and 32 has no owned type.
TEST(HousewaresTable, GroupFilesAndOwnedTypes) {
    EXPECT_EQ(CHousewares::SubCatalogue(44), L"Data\\Velmo\\XMLs\\ElectronicsStoreStuff\\Refrigerators.xml");
    EXPECT_EQ(CHousewares::SubCatalogue(8), L"Data\\Velmo\\XMLs\\FurnStoreStuff\\Flooring.xml");
    EXPECT_TRUE(CHousewares::SubCatalogue(24).empty());
    const std::pair<int, int> types[] = {{40, 2}, {42, 3}, {43, 4}, {44, 5}, {18, 6}, {26, 7}, {19, 8}, {32, -1}};
    for (auto [group, type] : types) EXPECT_EQ(CHousewares::OwnedType(group), type) << group;
    EXPECT_FLOAT_EQ(TradeInValue(333), 99.9f);
}

// The colour step paints the home's object of the piece: the slot keeps its two colours;
// a piece without an object keeps the slot's colours as they were, the first piece's.
TEST_F(HousewaresTest, AnAppartmentPieceIsRecordedInTheColoursOfItsHomeObject) {
    CColorObj painted(nullptr);
    painted.SetColor(0.2f, 0.4f, 0.6f, 1.0f);
    painted.SetColor2(0.9f, 0.8f, 0.7f, 0.5f);
    // Only 19001 has a home object; 19002 is looked up and finds nothing.
    g_StuffObjects[19001] = &painted;
    struct Case { int itemId; float expected[8]; } const cases[] = {
        {19001, {0.2f, 0.4f, 0.6f, 1.0f, 0.9f, 0.8f, 0.7f, 0.5f}},
        {19002, {0.2f, 0.4f, 0.6f, 1.0f, 0.9f, 0.8f, 0.7f, 0.5f}}};
    std::vector<std::unique_ptr<CHousewares>> shelf;   // the second purchase trades the first in
    for (const Case& c : cases) {
        shelf.push_back(Make(c.itemId, 19, 10));
        Shelve(*shelf.back());
        EXPECT_EQ(shelf.back()->Use(), 1) << c.itemId;
        // Painted anew: a second piece that took any object's colours would show these.
        painted.SetColor(0.05f, 0.05f, 0.05f, 0.05f);
        painted.SetColor2(0.05f, 0.05f, 0.05f, 0.05f);
        EXPECT_EQ(Data().homeStuff[19].itemId, c.itemId);
        for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(Data().homeStuff[19].colors[i], c.expected[i]) << c.itemId << " " << i;
    }
    // The map is global, so the entry is removed to keep it from reaching later tests.
    g_StuffObjects.erase(19001);
}

} // namespace
