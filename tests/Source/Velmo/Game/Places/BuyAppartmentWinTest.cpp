// SPDX-License-Identifier: GPL-3.0-or-later
// Buying a home: the price, the furnishing written, the housing flags, the refusals and where the dialog stands.
#include "HomeFixture.h"
#include "qelgame/InterfaceView.h"

namespace home_test {

// Fixture for home purchases, adding a check on the colours written into a home-furnishing record.
class BuyHome : public HomeTest {
protected:
    bool Colour(int record, float r, float g, float b)
    {
        // The record's colours are read as two triples, at 0-2 and at 4-6; entries 3 and 7 are not
        // compared.
        const float* c = Fields().HomeStuff(record).colors;
        // Both triples must equal (r, g, b) exactly, with no tolerance, so a piece whose two
        // halves differ fails.
        return c[0] == r && c[1] == g && c[2] == b && c[4] == r && c[5] == g && c[6] == b;
    }
};

TEST_F(BuyHome, ExactlyTheHotelsPriceBuysItWithItsWallsWindowAndPlinth)
{
    ASSERT_EQ(Data().homeType, 1);   // the save's first home
    // Money is set to exactly the hotel's price, so the zero balance after buying shows the whole
    // sum was taken and nothing more.
    SpendAllBut(1500);
    Buy(2);
    EXPECT_EQ(Data().money, 0);
    EXPECT_EQ(Data().homeType, 2);
    EXPECT_NE(personage->HasFlagByName(L"MoreExpensiveHousing"), 0);
    EXPECT_NE(personage->HasFlagByName(L"SubTaskBuyAppartmentInHotel"), 0);
    // Records 9, 10 and 11 each get their own item id and colour, as written by the purchase.
    EXPECT_EQ(Fields().HomeStuff(9).itemId, 3001);
    EXPECT_TRUE(Colour(9, 0.5f, 0.3f, 0.3f));
    EXPECT_EQ(Fields().HomeStuff(10).itemId, 3501);
    EXPECT_TRUE(Colour(10, 0.9f, 0.9f, 0.9f));
    EXPECT_EQ(Fields().HomeStuff(11).itemId, 2001);
    EXPECT_TRUE(Colour(11, 0.5f, 0.3f, 0.2f));
    EXPECT_EQ(Played("Sovershenie_pokypki"), 1u);
    // The curtain brings the place back as the new home.
    Frames(100);
    CPlace* hotel = g_Places.back();
    ASSERT_NE(hotel->m_pHomeInterface, nullptr);
    EXPECT_TRUE(hotel->m_pHomeInterface->GetVisible());
    EXPECT_FALSE(hotel->m_pBuyAppartmentWin->GetVisible());
}

TEST_F(BuyHome, TheLowHouseAfterTheHouseTakesTheHousingFlagsAndTheHousesFurnishingAway)
{
    // The character starts in home 2 and buys home 3 before coming down to home 1.
    MoveInto(2);
    SpendAllBut(6000);
    Buy(3);
    ASSERT_EQ(Fields().HomeStuff(21).itemId, 10001);
    ASSERT_NE(personage->HasFlagByName(L"HouseInThePrivateSector"), 0);
    Frames(100);
    // Both place lists are emptied so the next purchase starts with no place left open from the
    // last one.
    g_Places.clear();
    places.clear();
    Buy(1);
    // Home 1 costs 500 (the next test pays exactly that), so the money before this purchase was
    // 1000.
    EXPECT_EQ(Data().money, 500);
    EXPECT_EQ(Data().homeType, 1);
    EXPECT_EQ(personage->HasFlagByName(L"MoreExpensiveHousing"), 0);
    EXPECT_EQ(personage->HasFlagByName(L"HouseInThePrivateSector"), 0);
    EXPECT_EQ(Fields().HomeStuff(9).itemId, 3000);
    // Records 10, 11 and 21 are emptied to -1, while record 9 is set back to item 3000 rather than
    // emptied.
    for (int record : {10, 11, 21}) EXPECT_EQ(Fields().HomeStuff(record).itemId, -1) << record;
}

TEST_F(BuyHome, RefusalsAndAConfirmationWithNothingPendingChangeNothing)
{
    MoveInto(2);
    // 499 is one less than home 1's price of 500.
    SpendAllBut(499);
    // Sounds are cleared so the count below is this refusal's only.
    ClearSounds();
    Buy(1);
    EXPECT_EQ(Data().money, 499);
    EXPECT_EQ(Data().homeType, 2);
    EXPECT_EQ(Played("Error_Pokypki"), 1u);
    // After a refusal, ChosenHome is -1, so no purchase is left pending.
    EXPECT_EQ(CBuyAppartmentWin::ChosenHome(), -1);
    // With nothing pending, the confirmation plays no second error sound and takes no money.
    CBuyAppartmentWin::OnBuyConfirmed();   // nothing pending
    EXPECT_EQ(Data().money, 499);
    EXPECT_EQ(Played("Error_Pokypki"), 1u);
}

TEST_F(BuyHome, ThePurchaseAnswersThePriceOrTheRefusal)
{
    struct SCase { int money; ERefusal refusal; int paid; int homeAfter; };
    // Worked cases: 499 is refused with nothing paid and home 2 kept; 500 pays 500, leaving 0 and
    // moving into home 1.
    for (const SCase c : {SCase{499, ERefusal::NotEnoughMoney, 0, 2}, SCase{500, ERefusal::None, 500, 1}}) {
        SCOPED_TRACE(c.money);
        // The save is reloaded for each case so the second case does not start from the first
        // one's money or home.
        PlaySave(kRichSave);
        MoveInto(2);
        SpendAllBut(c.money);
        CPlace* place = MakePlace(1);
        Enter(place);
        Click(place->m_pBuyAppartmentWin->GetChild(L"BBuyAppartment"));
        // The button click records the choice, and BuyChosenHome carries it out directly without
        // the confirmation step.
        const SPurchase bought = CBuyAppartmentWin::BuyChosenHome();
        DeleteMessageBoxes();
        EXPECT_EQ(bought.refusal, c.refusal);
        EXPECT_EQ(bought.paid, c.paid);
        EXPECT_EQ(Data().money, c.money - c.paid);
        EXPECT_EQ(Data().homeType, c.homeAfter);
        // A second call finds no choice, refused or bought alike, because the first call used it
        // up.
        EXPECT_EQ(CBuyAppartmentWin::BuyChosenHome().refusal, ERefusal::NothingToDo) << "the choice is used up";
        Frames(100);
        g_Places.clear();
        places.clear();
    }
}

TEST_F(BuyHome, TheNotEnoughMoneyBoxIsShown)
{
    MoveInto(2);
    SpendAllBut(499);
    CPlace* place = MakePlace(1);
    Enter(place);
    Click(place->m_pBuyAppartmentWin->GetChild(L"BBuyAppartment"));
    // Here the purchase goes through the confirmation path, which shows the message box named
    // below.
    CBuyAppartmentWin::OnBuyConfirmed();
    EXPECT_EQ(Boxes().back(), L"NotEnoughMoney");
}

// The dialog of each home on sale lies clear of the status bars and the money drawn over it: its panel,
// its plate and its buttons cover none of them.
TEST_F(BuyHome, TheDialogLiesClearOfTheStatusBarsAndTheMoney)
{
    MoveInto(3);
    // The status bars are loaded for the HUD boxes and freed once the loop ends.
    CPlaceInterface::LoadBars(core.get());
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        CPlace* place = MakePlace(type);
        Enter(place);
        CBuyAppartmentWin* dialog = place->m_pBuyAppartmentWin;
        ASSERT_TRUE(dialog && dialog->GetVisible());
        // Five drawn boxes stand for the status bars and the money.
        const std::vector<rwtest::SDrawnBox> hudParts = HudBoxes(dev);
        ASSERT_EQ(hudParts.size(), 5u);
        for (const wchar_t* name : {L"Back", L"BackSmallWin", L"Icon", L"BBuyAppartment", L"BExit"}) {
            qelgame::CGUIBaseObject* part = dialog->GetChild(name);
            ASSERT_NE(part, nullptr);
            // Only that part's own render calls are measured for its box.
            const rwtest::SDrawnBox box = rwtest::DrawnBox(dev, [part] { part->Render(); });
            ASSERT_FALSE(box.Empty()) << qelcore::WideToUtf8(name);
            EXPECT_TRUE(box.OnScreen()) << qelcore::WideToUtf8(name) << " " << box;
            for (const rwtest::SDrawnBox& hudPart : hudParts)
                EXPECT_FALSE(box.Overlaps(hudPart)) << qelcore::WideToUtf8(name) << " " << box << " over " << hudPart;
        }
        g_Places.clear();
        places.clear();
    }
    CPlaceInterface::ReleaseObjects();
}

} // namespace home_test
