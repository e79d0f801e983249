// The place screen's buttons and states: scrolling, taking an offer, the
// tutorial's dimmed action button, offer groups, the colour step, the office,
// owned marks and the order in which the screen lets go of its goods.
#include "Article.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "GlobalCurves.h"
#include "Job.h"
#include "PlacesFixture.h"
#include "Ticket.h"
#include "qelgame/GUIButton.h"

namespace places_test {

class PlaceScreen : public PlaceTest {
protected:
    // The colour window is a global these tests create, so it is freed before the base teardown
    // and its pointer reset for the next test.
    void TearDown() override
    {
        delete g_pColorWinMoreFlex;
        g_pColorWinMoreFlex = nullptr;
        PlaceTest::TearDown();
    }
    void MakeColourWindow()
    {
        g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
        g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    }
    // Brings the offer of that index into view.
    void ShowOffer(CCarousel* carousel, int index)
    {
        carousel->MoveTo(index);
        // Steps at most 200 frames until the carousel reports the index, then 40 more so the move
        // settles.
        for (int i = 0; i < 200 && carousel->m_current != index; ++i) Frame();
        Frames(40);
    }
    // Opens the group of that index (electronics: 0 audio, 1 loudspeakers, 2 televisions, 3 fridges)
    // with its first offer in view: waits for the group button, presses it, waits for the group panel.
    void EnterGroup(CPlaceInterface* screen, int group)
    {
        ShowOffer(screen->Carousel(), group);
        // BNext is pressed only once its curve has reached the end.
        for (int i = 0; i < 200 && g_curveNextButton->GetState() != CCurveMan::kAtEnd; ++i) Frame();
        Click(screen->Child(L"BNext"));
        // Waits, at most 300 frames, for both the group state and the end of the group panel's
        // slide before the sub carousel is used.
        for (int i = 0; i < 300 && !(screen->State() == CPlaceInterface::kGroup &&
                                     g_curveGroupPanel->GetState() == CCurveMan::kAtEnd); ++i)
            Frame();
        ASSERT_EQ(screen->State(), CPlaceInterface::kGroup);
        ASSERT_NE(g_pSubCarousel, nullptr);
        ShowOffer(g_pSubCarousel, 0);
    }
    // Valid only while a group is open, since g_pSubCarousel is null otherwise.
    CItem* GroupItem() const { return g_pSubCarousel->CurrentTicket()->m_item; }
};

TEST_F(PlaceScreen, PlusOnTheLastAndMinusOnTheFirstOfferChangeNothing)
{
    CPlaceInterface* screen = Enter(MakePlace(5));
    CCarousel* carousel = screen->Carousel();
    ASSERT_GE(carousel->Count(), 3);
    // Count + 1 presses reach the first offer from any starting point.
    for (int i = 0; i < carousel->Count() + 1; ++i) {
        Click(screen->Child(L"BMinus"));
        Frames(60);
    }
    EXPECT_EQ(carousel->m_current, 0);
    // One more press at the first offer must not start a move, so the carousel stays in kFree.
    Click(screen->Child(L"BMinus"));
    EXPECT_EQ(carousel->m_mode, CCarousel::kFree);   // no move was asked for
    for (int i = 0; i < carousel->Count() + 1; ++i) {
        Click(screen->Child(L"BPlus"));
        Frames(60);
    }
    EXPECT_EQ(carousel->m_current, carousel->Count() - 1);
    Click(screen->Child(L"BPlus"));
    EXPECT_EQ(carousel->m_mode, CCarousel::kFree);
}

TEST_F(PlaceScreen, TheActionButtonTakesTheOfferInViewOnlyPastTheTutorialStepFive)
{
    CPlace* cafe = MakePlace(5);
    CPlaceInterface* screen = Enter(cafe);
    auto* offer = dynamic_cast<CArticle*>(screen->Carousel()->CurrentTicket()->m_item);
    ASSERT_NE(offer, nullptr);
    // At tutorial step 5 the click buys nothing, and after Render the button is drawn at half
    // alpha.
    Data().satiety = 10.0f;
    Data().tutorialStep = 5;
    Click(screen->Child(L"BOk"));
    screen->Render();
    EXPECT_EQ(Data().money, 1000);
    EXPECT_FLOAT_EQ(screen->Child(L"BOk")->GetAlpha(), 0.5f);

    // From step 6 the same click buys the offer in view, the button is drawn opaque, and tutorial
    // gate 0 is set to 1.
    Data().tutorialStep = 6;
    Click(screen->Child(L"BOk"));
    screen->Render();
    EXPECT_EQ(Data().money, 1000 - offer->Cost());
    EXPECT_FLOAT_EQ(screen->Child(L"BOk")->GetAlpha(), 1.0f);
    EXPECT_EQ(Fields().TutorialGate(0), 1);
}

TEST_F(PlaceScreen, TheActionButtonIsNeverDimmedAtTheCityHallAndTheSchools)
{
    Data().tutorialStep = 0;
    // Place types 4, 9, 10 and 11 keep the button opaque even at tutorial step 0, while the cafe,
    // type 5, dims it.
    for (int type : {4, 9, 10, 11}) {
        SCOPED_TRACE(type);
        CPlace* place = MakePlace(type);
        place->CreateInterface();
        place->m_pPlaceInterface->SetVisible(1);
        place->m_pPlaceInterface->Render();
        EXPECT_FLOAT_EQ(place->m_pPlaceInterface->Child(L"BOk")->GetAlpha(), 1.0f);
    }
    CPlace* cafe = MakePlace(5);
    cafe->CreateInterface();
    cafe->m_pPlaceInterface->SetVisible(1);
    cafe->m_pPlaceInterface->Render();
    EXPECT_FLOAT_EQ(cafe->m_pPlaceInterface->Child(L"BOk")->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(cafe->m_pPlaceInterface->Child(L"BCancel")->GetAlpha(), 1.0f);
    // Clearing gate 0 dims BCancel at the cafe as well.
    Fields().TutorialGate(0) = 0;
    cafe->m_pPlaceInterface->Render();
    EXPECT_FLOAT_EQ(cafe->m_pPlaceInterface->Child(L"BCancel")->GetAlpha(), 0.5f);
}

TEST_F(PlaceScreen, NextInAGroupGoesToTheColourStepWhenTheMoneyIsEnough)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 0);
    const int cost = dynamic_cast<CArticle*>(GroupItem())->Cost();

    // One below the price keeps the group open and brings the not-enough-money box and the error
    // sound; exactly the price is enough.
    Data().money = cost - 1;
    ClearSounds();
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kGroup);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
    EXPECT_EQ(Played("Error_Pokypki"), 1u);
    // The box is removed so the next check can expect none.
    DeleteMessageBoxes();

    Data().money = cost;
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PlaceScreen, AJobInAGroupHasNoPriceToCompare)
{
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 0);
    CJob job;
    g_pSubCarousel->CurrentTicket()->m_item = &job;
    Data().money = 0;
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    EXPECT_TRUE(Boxes().empty());
    // The job is a local, so the ticket's pointer is cleared before the job goes out of scope.
    g_pSubCarousel->CurrentTicket()->m_item = nullptr;
}

TEST_F(PlaceScreen, StatesRunZeroThreeFourZeroAndFourOneTwoZero)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(15));
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
    EXPECT_EQ(screen->PanelChoice(), 1);   // the first offer is a group
    EnterGroup(screen, 0);

    // Back: the group closes and the place's own offers come back.
    for (int i = 0; i < 200 && g_curveBackButton->GetState() != CCurveMan::kAtEnd; ++i) Frame();
    // Pressed only once the back button's curve has reached the end.
    Click(screen->Child(L"BBack"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
    // The state changes at once, but the sub carousel is freed only over later frames, and the
    // group panel then returns to idle.
    for (int i = 0; i < 300 && g_pSubCarousel; ++i) Frame();
    EXPECT_EQ(g_pSubCarousel, nullptr);
    EXPECT_EQ(g_curveGroupPanel->GetState(), CCurveMan::kIdle);

    // Into the group again, then the colour step and back.
    EnterGroup(screen, 0);
    auto* player = dynamic_cast<CArticle*>(GroupItem());
    ASSERT_NE(player, nullptr);
    // A preview object lets the colour step open for this article.
    player->m_preview = std::make_unique<CColorObj>(core.get());
    Data().money = 100000;
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    // kColourLeaving passes by itself within frames into kColourOpen, with the window shown.
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourOpen);
    EXPECT_TRUE(g_pColorWinMoreFlex->GetVisible());
    CCurveMan* slide = g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain);
    // Waits for the window's main slide to finish before hiding it, after which the screen goes
    // back to browsing.
    for (int i = 0; i < 300 && slide->GetState() != CCurveMan::kAtEnd; ++i) Frame();
    g_pColorWinMoreFlex->Hide();
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourOpen; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
}

TEST_F(PlaceScreen, AnOfferWithAColourToChooseOpensTheColourWindowFirst)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(5));
    CItem* offer = screen->Carousel()->CurrentTicket()->m_item;
    // With a colour to choose, BOk only opens the colour window, so the money stays at 1000.
    offer->m_needChooseColor = 1;
    Click(screen->Child(L"BOk"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    EXPECT_EQ(Data().money, 1000);   // the colour window buys, not the button
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourOpen);
    EXPECT_TRUE(g_pColorWinMoreFlex->GetVisible());
}

TEST_F(PlaceScreen, AMissingPreviewObjectSkipsTheColourStep)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(15));
    // The loudspeakers: articles of group 19 coloured on the home's object.
    EnterGroup(screen, 1);
    auto* speaker = dynamic_cast<CArticle*>(GroupItem());
    ASSERT_NE(speaker, nullptr);
    ASSERT_EQ(speaker->GroupID(), 19);
    ASSERT_EQ(speaker->m_preview, nullptr);
    Data().money = 100000;
    Click(screen->Child(L"BNext"));
    // Without a preview, the leaving state goes back to browsing instead of opening the window,
    // and one log line is written.
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
    EXPECT_FALSE(g_pColorWinMoreFlex->GetVisible());
    EXPECT_EQ(LogCount(L"No preview object"), 1u);
}

TEST_F(PlaceScreen, AtTheOfficeOnlyTheNotWorkingPanelAndTheExitComeIn)
{
    CPlace* office = MakePlace(20);
    CPlaceInterface* screen = Enter(office);
    // Type 20 shows only the not-working panel: the carousel is empty, the offer panel stays idle
    // and the cancel button has slid in.
    EXPECT_TRUE(screen->Child(L"YouAreCurrentlyNotWorkingHereWin")->GetVisible());
    EXPECT_TRUE(screen->Child(L"LYouAreCurrentlyNotWorkingHereWin")->GetVisible());
    EXPECT_EQ(screen->Carousel()->Count(), 0);
    EXPECT_EQ(g_curveOfferPanel->GetState(), CCurveMan::kIdle);
    EXPECT_EQ(g_curveCancelButton->GetState(), CCurveMan::kAtEnd);
    Click(screen->Child(L"BCancel"));
    // Cancel closes the place within at most 200 frames.
    for (int i = 0; i < 200 && !office->m_closed; ++i) Frame();
    EXPECT_EQ(office->m_closed, 1);
}

TEST_F(PlaceScreen, ThePreviewTakesTheSlotOfTheOwnedObjectAndSoundsOncePerChange)
{
    CColorObj owned(core.get()), first(core.get()), second(core.get()), other(core.get());
    // Maps item ids to home objects; slot 18 holds the owned 18500, and slot 20 holds 20001.
    g_StuffObjects = {{18500, &owned}, {18001, &first}, {18002, &second}, {20001, &other}};
    Data().homeStuff[18].itemId = 18500;
    Data().homeStuff[20].itemId = 20001;
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 0);
    ClearSounds();
    Frames(10);
    const int firstId = GroupItem()->ItemID();
    EXPECT_EQ(g_selectedGoods.itemType, 18);
    EXPECT_EQ(g_selectedGoods.itemId, firstId);
    // The group's first offer takes slot 18 from the owned object, while slot 20, outside the
    // group, keeps its owned id.
    EXPECT_EQ(g_homePreviewSlots[18], firstId);
    EXPECT_EQ(g_homePreviewSlots[20], 20001);
    Click(screen->Child(L"BPlus"));
    Frames(60);
    EXPECT_EQ(g_homePreviewSlots[18], GroupItem()->ItemID());
    EXPECT_NE(GroupItem()->ItemID(), firstId);
    // The sound plays exactly once for the one change of offer.
    EXPECT_EQ(Played("S_predmet"), 1u);
    // The map holds pointers to locals, so it is cleared before they go out of scope.
    g_StuffObjects.clear();
}

class CRecordingScreen : public CPlaceInterface {
public:
    using CPlaceInterface::CPlaceInterface;
    // Records each type asked for instead of marking tickets.
    void MarkOwnedOffers(int type) override { marked.push_back(type); }
    std::vector<int> marked;
};

TEST_F(PlaceScreen, EachShopMarksTheOwnedGoodsOfItsOwnTypes)
{
    CRecordingScreen screen(core.get(), nullptr);
    // Each place type with the goods types it marks, in order; the cafe, type 5, marks none.
    const struct { int place; std::vector<int> types; } cases[] = {
        {8, {0}}, {14, {1}}, {15, {2, 3, 4, 5, 6, 7, 8}}, {17, {9, 10, 11, 12}},
        {18, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}}, {19, {26}}, {22, {27}}, {27, {28}}, {5, {}}};
    for (const auto& c : cases) {
        screen.marked.clear();
        screen.UpdateOffers(c.place);
        EXPECT_EQ(screen.marked, c.types) << c.place;
    }
}

TEST_F(PlaceScreen, AnOwnedJewelIsMarkedWhenTheShopOpensAndFreedWhenSoldOn)
{
    CPlace* jeweller = MakePlace(8);
    jeweller->CreateInterface();
    CPlaceInterface* screen = jeweller->m_pPlaceInterface;
    CTicket* ticket = screen->Carousel()->Tickets()[0];
    // Type 0 is the jeweller's goods type, so the next Open marks the ticket owned; removing the
    // record and opening again frees it.
    personage->SetMemForPurchasedItem(0, ticket->m_item->ItemID(), 1.0f);
    screen->Open();
    EXPECT_EQ(ticket->m_state, CTicket::kOwned);
    personage->RemMemForPurchasedItem(0, ticket->m_item->ItemID());
    screen->Open();
    EXPECT_EQ(ticket->m_state, CTicket::kAvailable);
}

TEST_F(PlaceScreen, TheScreenLetsGoOfTheGroupBrowsedWhenItIsDestroyed)
{
    CPlace* shop = MakePlace(15);
    Enter(shop);
    EnterGroup(shop->m_pPlaceInterface, 0);
    delete shop->m_pPlaceInterface;   // the carousel goes first, then the goods and their groups
    shop->m_pPlaceInterface = nullptr;
    // Deleting the screen while a group is open resets the global sub-carousel pointer.
    EXPECT_EQ(g_pSubCarousel, nullptr);
}

} // namespace places_test
