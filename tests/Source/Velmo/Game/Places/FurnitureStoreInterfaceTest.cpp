// SPDX-License-Identifier: GPL-3.0-or-later
// The furniture store: the cart, paying and what it records, the slider and the modes.
#include "Carousel.h"
#include "ColorWinMoreFlex.h"
#include "FurnitureStoreInterface.h"
#include "HomeFixture.h"
#include "Item.h"
#include "Ticket.h"
#include "PersonageFields.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUISlider.h"

namespace home_test {

class FurnitureStore : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
        g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
        place = MakePlace(CStoreInterface::kFurnitureStore);
        Enter(place);
        store = place->m_pFurnitureStore;
        ASSERT_NE(store, nullptr);
        Frames(100);
    }
    void TearDown() override
    {
        g_Places.clear();
        places.clear();
        delete g_pColorWinMoreFlex;
        g_pColorWinMoreFlex = nullptr;
        HomeTest::TearDown();
    }
    void Put(int type, int id, int price, float happiness = 0.0f)
    {
        g_selectedGoods = SCartEntry{type, id, price, happiness, 0.0f};
        store->PutSelectedInCart();
    }
    void Pay() { Click(store->GetChild(L"BPay")); }
    // The goods card of a group, brought to the middle.
    void ShowGroup(int group)
    {
        auto& cards = store->Carousel()->Tickets();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (const CItem* item = ItemOf(cards[i]->m_subject); item && item->GroupID() == group)
                store->Carousel()->MoveTo(i);
        Frames(150);
    }
    void Next()
    {
        Click(store->GetChild(L"BNext"));
        Frames(150);
    }

    CPlace* place = nullptr;
    CFurnitureStoreInterface* store = nullptr;
};

// The sum stands on the TOTAL plate, right of the word (written in the plate's middle).
TEST_F(FurnitureStore, TheSumStandsOnTheTotalPlate)
{
    float l = 0, b = 0, r = 0, t = 0, pl = 0, pb = 0, pr = 0, pt = 0;
    ASSERT_TRUE(store->GetChild(L"MoneyToPay")->GetRect(l, b, r, t));
    ASSERT_TRUE(store->GetChild(L"TotalToPay")->GetRect(pl, pb, pr, pt));
    const float z = (b + t) / 2.0f;
    EXPECT_TRUE(z > pb && z < pt) << "the sum at z " << z << ", the plate " << pb << ".." << pt;
    EXPECT_GT(l, (pl + pr) / 2.0f);
    EXPECT_LT(l, pr);
}

TEST_F(FurnitureStore, AHiddenStoreDrawsNothing)
{
    store->SetVisible(0);
    g_StorePreview[9] = 3003;
    store->Render();
    EXPECT_EQ(g_StorePreview[9], 3003);   // the preview is emptied only by a drawing
    g_StorePreview.fill(-1);
}

// A worker's visit leaves the store closed and asks by the work window, which the player must see.
TEST_F(FurnitureStore, AWorkersVisitDrawsTheWorkWindowOfTheClosedStore)
{
    CPersonageFields(Data()).JobSlot(0) = CStoreInterface::kFurnitureStore;
    place->OnLeave();
    Enter(place);
    ASSERT_FALSE(store->GetVisible());
    qelgame::CGUIForm* offer = store->Work().FirstWindow(false);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->GetVisible());
    auto& drawn = core->GetRender()->GetDrawnControls();
    drawn.BeginFrame();
    store->Render();
    EXPECT_NE(drawn.FindTopMost(L"BWork"), nullptr);
}

TEST_F(FurnitureStore, ASecondPieceOfATypeReplacesTheFirstAndItsPrice)
{
    Put(22, 5004, 82);
    Put(23, 7001, 90);
    Put(22, 5005, 980);
    ASSERT_EQ(store->Cart().size(), 2u);
    EXPECT_EQ(store->Cart().back().itemId, 5005);
    EXPECT_EQ(g_CartTotal, 90 + 980);
    EXPECT_EQ(store->CartCarousel()->Count(), 2);
}

TEST_F(FurnitureStore, PayingWithExactlyTheTotalLeavesNothingAndRecordsThePieces)
{
    Data().money = 82 + 90;
    Data().dayTimeLeft = 0.0f;   // a purchase takes no time
    Data().happiness = 50.0f;
    Put(22, 5004, 82, 2.0f);
    Put(23, 7001, 90, 1.0f);
    Pay();
    EXPECT_EQ(Data().money, 0);
    EXPECT_EQ(g_CartTotal, 0);
    EXPECT_TRUE(store->Cart().empty());
    EXPECT_FLOAT_EQ(Data().happiness, 53.0f);
    EXPECT_EQ(Fields().HomeStuff(22).itemId, 5004);
    EXPECT_EQ(Fields().HomeStuff(23).itemId, 7001);
    EXPECT_NE(personage->HasFlagByName(L"SubTaskBuyAnyDivan"), 0);
    EXPECT_EQ(Fields().SofaOwned(), 1);
    EXPECT_EQ(Played("Sovershenie_pokypki"), 1u);
}

TEST_F(FurnitureStore, PayingAnswersTheTotalOrRefusesOneShortAndKeepsTheCart)
{
    Put(22, 5004, 82);
    Put(23, 7001, 90);
    Data().money = 82 + 90 - 1;
    const SPurchase refused = store->Pay();
    EXPECT_EQ(refused.refusal, ERefusal::NotEnoughMoney);
    EXPECT_EQ(refused.paid, 0);
    EXPECT_EQ(Data().money, 82 + 90 - 1);
    EXPECT_EQ(store->Cart().size(), 2u);
    EXPECT_EQ(g_CartTotal, 82 + 90);
    EXPECT_EQ(Fields().HomeStuff(22).itemId, -1);

    Data().money = 82 + 90;
    const SPurchase paid = store->Pay();
    EXPECT_TRUE(paid.Done());
    EXPECT_EQ(paid.paid, 82 + 90);
    EXPECT_EQ(Data().money, 0);
}

TEST_F(FurnitureStore, FivePiecesAtLevelSeventeenAskForTheInteriorSubTask)
{
    struct SCase { int pieces, level; bool set; } const cases[] = {{5, 17, true}, {4, 17, false}, {5, 16, false}};
    static constexpr int kTypes[5] = {8, 13, 14, 17, 27};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pieces * 100 + c.level);
        personage->RemoveFlagByName(L"SubTaskButFiveItemOfInteriorElement");
        Data().level = c.level;
        Data().money = 100000;
        for (int i = 0; i < c.pieces; ++i) Put(kTypes[i], kTypes[i] * 1000 + 1, 10);
        Pay();
        EXPECT_EQ(personage->HasFlagByName(L"SubTaskButFiveItemOfInteriorElement") != 0, c.set);
    }
}

// Every sofa, the dearest too, sets the one sofa flag and asks for no name the table lacks.
TEST_F(FurnitureStore, EverySofaSetsTheSofaFlagAndFilesNoWarning)
{
    struct SCase { int id, price; } const cases[] = {{5005, 980}, {5004, 82}, {5006, 310}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        personage->RemoveFlagByName(L"SubTaskBuyAnyDivan");
        Data().money = 10000;
        Put(22, c.id, c.price);
        Pay();
        EXPECT_NE(personage->HasFlagByName(L"SubTaskBuyAnyDivan"), 0);
        EXPECT_EQ(Fields().HomeStuff(22).itemId, c.id);
    }
    EXPECT_EQ(LogCount(L"Unknown requirement name"), 0u);
}

TEST_F(FurnitureStore, ACabinetWithoutPedestalTakesThePedestalFlagAway)
{
    Data().money = 10000;
    Put(16, 9002, 420);
    Pay();
    EXPECT_NE(personage->HasFlagByName(L"YouNeedCabinetWithPedestal"), 0);
    Put(16, 9001, 160);
    Pay();
    EXPECT_EQ(personage->HasFlagByName(L"YouNeedCabinetWithPedestal"), 0);
}

TEST_F(FurnitureStore, ResaleIsKeptAtThirtyPercentAndATypeWithoutSlotIsOnlyRecorded)
{
    Data().money = 10000;
    Put(22, 5005, 981);
    Put(18, 18001, 300);
    Pay();
    EXPECT_TRUE(personage->HasMemForPurchasedItem(20, 5005));
    EXPECT_FLOAT_EQ(personage->RemMemForPurchasedItem(20, 5005), 981 * 0.3f);
    EXPECT_EQ(Fields().HomeStuff(18).itemId, 18001);
    EXPECT_EQ(Data().money, 10000 - 981 - 300);
}

TEST_F(FurnitureStore, TheReplacedPieceIsSoldBackTruncated)
{
    Data().money = 10000;
    Put(22, 5005, 981);
    Pay();
    store->Open();   // the owned divan is marked on its card
    Frames(5);
    Put(22, 5006, 310);
    Pay();
    EXPECT_EQ(Data().money, 10000 - 981 - 310 + 294);   // 981 x 0.3 = 294.3
    EXPECT_EQ(Fields().HomeStuff(22).itemId, 5006);
}

TEST_F(FurnitureStore, AnEntryOfNoFurnishingRecordIsSkipped)
{
    Data().money = 1000;
    Put(600, 600001, 10);
    Pay();
    EXPECT_EQ(Data().money, 990);
    EXPECT_GE(LogCount(L"Cart entry of goods type 600 skipped."), 1u);
}

TEST_F(FurnitureStore, TheSliderMapsItsEndsToTheFirstAndLastCard)
{
    struct SCase { float value; int count, index; } const cases[] = {
        {0.0f, 5, 0}, {1.0f, 5, 4}, {0.5f, 5, 2}, {0.74f, 5, 2}, {1.0f, 1, 0}, {0.0f, 0, 0}};
    for (const SCase& c : cases) EXPECT_EQ(CStoreInterface::SliderIndex(c.value, c.count), c.index) << c.value;
    // With one card the step buttons do nothing (there is nothing to step between).
    Put(22, 5004, 82);
    auto* slider = store->GetChildAs<qelgame::CGUISlider>(L"Slider");
    ASSERT_NE(slider, nullptr);
    slider->SetValue(0.0f);
    Click(store->GetChild(L"cartBDown"));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
}

TEST_F(FurnitureStore, TheModesFollowTheButtons)
{
    ASSERT_EQ(store->Mode(), CStoreInterface::kGoods);
    ShowGroup(9);
    Next();   // 1 -> 2 -> 3: the wallpapers' variants
    EXPECT_EQ(store->Mode(), CStoreInterface::kVariants);
    Next();   // 3 -> 4 -> 5: the colour step
    EXPECT_EQ(store->Mode(), CStoreInterface::kColour);
    EXPECT_EQ(store->ReturnMode(), 1);
    EXPECT_TRUE(g_pColorWinMoreFlex->GetVisible());
    Click(store->GetChild(L"BExit2"));   // 5 -> 2 -> 3
    Frames(150);
    EXPECT_EQ(store->Mode(), CStoreInterface::kVariants);
    Click(store->GetChild(L"BExit2"));   // 3 -> 0 -> 1
    Frames(150);
    EXPECT_EQ(store->Mode(), CStoreInterface::kGoods);
    ShowGroup(40);
    Next();
    Next();   // flowers take no colour: 3 -> 0, straight into the cart
    EXPECT_EQ(store->Cart().size(), 1u);
    Frames(150);
    EXPECT_EQ(store->Mode(), CStoreInterface::kGoods);
    ShowGroup(20);
    store->Carousel()->MoveTo(store->Carousel()->Count() - 1);   // the footstool: no variants
    Frames(150);
    Next();   // 1 -> 4 -> 5
    EXPECT_EQ(store->Mode(), CStoreInterface::kColour);
    EXPECT_EQ(store->ReturnMode(), 0);
    Click(g_pColorWinMoreFlex->GetOkButton());   // 5 -> 0 by the confirm
    EXPECT_EQ(store->Cart().size(), 2u);
    EXPECT_EQ(store->Cart().back().itemId, 20005);
}

// Among the variants every button the player needs stands clear of the others (BACK once covered ">").
TEST_F(FurnitureStore, TheVariantsButtonsStandClearOfEachOther)
{
    ShowGroup(9);
    Next();
    ASSERT_EQ(store->Mode(), CStoreInterface::kVariants);
    Frames(100);
    const wchar_t* const names[] = {L"BExit2", L"BPlus", L"BMinus", L"BNext"};
    float r[4][4] = {};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(store->GetChild(names[i])->GetRect(r[i][0], r[i][1], r[i][2], r[i][3]));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_FALSE(r[i][0] < r[j][2] && r[j][0] < r[i][2] && r[i][1] < r[j][3] && r[j][1] < r[i][3])
                << qelcore::WideToUtf8(names[i]) << " covers " << qelcore::WideToUtf8(names[j]);
    // The cart has slid out: nothing of it shows at the screen's bottom edge.
    for (const wchar_t* name : {L"Cart", L"cartBUp", L"cartBDown", L"Slider"}) {
        const qelgame::CGUIBaseObject* part = store->GetChild(name);
        float l = 0, b = 0, rr = 0, t = 0;
        EXPECT_TRUE(!part->GetVisible() || (part->GetRect(l, b, rr, t) && t <= -384.0f)) << qelcore::WideToUtf8(name);
    }
}

TEST_F(FurnitureStore, AnOwnedVariantIsNotSoldAgain)
{
    ShowGroup(22);
    Next();
    ASSERT_EQ(store->Mode(), CStoreInterface::kVariants);
    ASSERT_NE(g_pVariantCarousel, nullptr);
    CTicket* card = g_pVariantCarousel->CurrentTicket();
    ASSERT_NE(card, nullptr);
    card->m_state = CTicket::kOwned;
    Click(store->GetChild(L"BNext"));
    Frames(20);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAlreadyAcquiredThisItem"});
    EXPECT_EQ(store->Mode(), CStoreInterface::kVariants);
}

TEST_F(FurnitureStore, WithoutAPreviewObjectThePieceGoesIntoTheCartUncoloured)
{
    ShowGroup(20);
    store->Carousel()->MoveTo(store->Carousel()->Count() - 1);
    Frames(150);
    // Taken out for the purchase and given back, so the release still deletes it.
    const auto it = g_StuffObjects.find(20005);
    ASSERT_NE(it, g_StuffObjects.end());
    CColorObj* preview = it->second;
    g_StuffObjects.erase(it);
    Next();
    g_StuffObjects.emplace(20005, preview);
    EXPECT_EQ(store->Cart().size(), 1u);
    EXPECT_FALSE(g_pColorWinMoreFlex->GetVisible());
    EXPECT_GE(LogCount(L"No preview object for item 20005"), 1u);
}

} // namespace home_test
