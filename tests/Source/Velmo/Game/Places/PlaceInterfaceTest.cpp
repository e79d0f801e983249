// SPDX-License-Identifier: GPL-3.0-or-later
// The place screen's buttons: scrolling, taking an offer, the tutorial's
// dimmed action button, the office and the owned marks.
#include "Article.h"
#include "PlaceScreenFixture.h"
#include "Ticket.h"
#include "TutorialPlay.h"
#include "WelcomeScreen.h"
#include "qelgame/GUIButton.h"

namespace places_test {

TEST_F(PlaceScreen, PlusOnTheLastAndMinusOnTheFirstOfferChangeNothing)
{
    CPlaceInterface* screen = Enter(MakePlace(5));
    CCarousel* carousel = screen->Carousel();
    ASSERT_GE(carousel->Count(), 3);
    for (int i = 0; i < carousel->Count() + 1; ++i) {
        Click(screen->Child(L"BMinus"));
        Frames(60);
    }
    EXPECT_EQ(carousel->m_current, 0);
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

// A new player's character with the game's tutorial hints, each closed by its OK: the tutorial
// moves only as the game moves it.
class NewPlayerPlaceScreen : public PlaceScreen {
protected:
    void SetUp() override
    {
        PlaceScreen::SetUp();
        NewCharacter();
        tutorial = std::make_unique<rwtest::CTutorialPlay>(core.get());
    }
    void TearDown() override
    {
        tutorial.reset();
        PlaceScreen::TearDown();
    }
    void PlayTutorialTo(int step)
    {
        tutorial->PlayTo(step, [this] { Frame(); }, [this](const qelgame::CGUIBaseObject& ok) { Click(&ok); });
        ASSERT_EQ(Data().tutorialStep, step);
    }
    // At the job step, the hall's first card taken by the action, its message closed by its OK.
    void TakeTheFirstJob(CPlaceInterface* hall)
    {
        PlayTutorialTo(11);
        Click(hall->Child(L"BOk"));
        Frames(30);
        ASSERT_NE(Data().currentJob, -1);
        for (int i = 0; i < 5 && !MessageBoxQueue().empty(); ++i) {
            Click(MessageBoxQueue().front()->m_ok);
            Frames(30);
        }
        ASSERT_TRUE(MessageBoxQueue().empty());
    }
    std::unique_ptr<rwtest::CTutorialPlay> tutorial;
};

TEST_F(NewPlayerPlaceScreen, TheActionButtonTakesTheOfferInViewOnlyPastTheTutorialStepFive)
{
    PlayTutorialTo(5);
    CPlace* cafe = MakePlace(5);
    CPlaceInterface* screen = Enter(cafe);
    auto* offer = dynamic_cast<CArticle*>(screen->Carousel()->CurrentTicket()->m_subject);
    ASSERT_NE(offer, nullptr);
    const int money = Data().money;
    ASSERT_GE(money, offer->Cost());
    ASSERT_LT(Data().satiety, 100.0f) << "a new player is hungry enough to eat";
    ASSERT_EQ(Fields().TutorialGate(0), 0);
    Click(screen->Child(L"BOk"));
    screen->Render();
    EXPECT_EQ(Data().money, money);
    EXPECT_FLOAT_EQ(screen->Child(L"BOk")->GetAlpha(), 0.5f);

    PlayTutorialTo(6);
    Click(screen->Child(L"BOk"));
    screen->Render();
    EXPECT_EQ(Data().money, money - offer->Cost());
    EXPECT_FLOAT_EQ(screen->Child(L"BOk")->GetAlpha(), 1.0f);
    EXPECT_EQ(Fields().TutorialGate(0), 1) << "the first purchase opens the way out";
}

// At the tutorial's first step the action is dimmed but at the city hall and the schools; the exit is
// dimmed while the tutorial keeps it shut, whole once the first purchase has opened it.
TEST_F(NewPlayerPlaceScreen, TheActionButtonIsNeverDimmedAtTheCityHallAndTheSchools)
{
    PlayTutorialTo(0);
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
    EXPECT_FLOAT_EQ(cafe->m_pPlaceInterface->Child(L"BCancel")->GetAlpha(), 0.5f);
    cafe->m_pPlaceInterface->SetVisible(0);

    PlayTutorialTo(6);
    CPlaceInterface* screen = Enter(cafe);
    Click(screen->Child(L"BOk"));
    ASSERT_EQ(Fields().TutorialGate(0), 1);
    screen->Render();
    EXPECT_FLOAT_EQ(screen->Child(L"BCancel")->GetAlpha(), 1.0f);
}

// The exit shut by the tutorial says why when pressed, and the player stays; open, it leaves.
TEST_F(NewPlayerPlaceScreen, TheShutExitSaysWhyWhenPressed)
{
    PlayTutorialTo(10);
    CPlaceInterface* hall = Enter(MakePlace(4));
    ASSERT_EQ(Fields().TutorialGate(0), 0);
    Click(hall->Child(L"BCancel"));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ExitAfterTip"});
    EXPECT_EQ(hall->State(), CPlaceInterface::kBrowse);
    DeleteMessageBoxes();

    TakeTheFirstJob(hall);
    ASSERT_EQ(Fields().TutorialGate(0), 1) << "the first job opens the way out";
    Click(hall->Child(L"BCancel"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(hall->State(), CPlaceInterface::kLeaving);
}

// Pointed at, the shut exit says why in the hint panel, without a press and without a box; the
// reason goes when the cursor leaves, and an open exit says nothing.
TEST_F(NewPlayerPlaceScreen, TheShutExitSaysWhyWhilePointedAt)
{
    PlayTutorialTo(10);
    CPlaceInterface* hall = Enter(MakePlace(4));
    ASSERT_EQ(Fields().TutorialGate(0), 0);
    const std::wstring why = core->GetTextManager()->GetText(L"k_hint", CPlaceInterface::kShutExitReasonKey);
    ASSERT_FALSE(why.empty());
    PointAt(hall->Child(L"BCancel"));
    Frames(2);
    ASSERT_EQ(g_pUniHint->m_shown, 1);
    EXPECT_EQ(g_pUniHint->m_hiding, 0);
    ASSERT_EQ(g_pUniHint->Lines().size(), 1u);
    EXPECT_EQ(g_pUniHint->Lines()[0]->label->GetText(), why);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(hall->State(), CPlaceInterface::kBrowse);

    core->GetInput()->OnMouseMove(512, 10);
    Frame();
    EXPECT_EQ(g_pUniHint->m_hiding, 1);
    Frames(60);

    TakeTheFirstJob(hall);
    ASSERT_EQ(Fields().TutorialGate(0), 1);
    Frames(60);
    PointAt(hall->Child(L"BCancel"));
    Frames(2);
    EXPECT_TRUE(!g_pUniHint->m_shown || g_pUniHint->m_hiding);
}

// The main menu closing for play brings every kept carousel's tickets to the
// requirements of the character about to play (another player may have
// qualified for what this one cannot take).
TEST_F(PlaceScreen, HidingTheMainMenuMarksTheKeptTicketsForTheCharacter)
{
    StartAsNewPlayer();   // cards whose requirements she does not meet yet
    CPlace* hall = MakePlace(4);
    hall->CreateInterface();
    CCarousel* carousel = hall->m_pPlaceInterface->Carousel();
    ASSERT_NE(carousel, nullptr);
    std::vector<CTicket*> needing;
    for (CTicket* ticket : carousel->Tickets())
        if (ticket->m_subject && !ticket->m_subject->CardRequirements().empty()) needing.push_back(ticket);
    ASSERT_FALSE(needing.empty());
    for (CTicket* ticket : needing) ticket->m_state = CTicket::kAvailable;
    CWelcomeScreen menu(core.get());
    menu.Hide();
    for (CTicket* ticket : needing) EXPECT_EQ(ticket->m_state, CTicket::kUnqualified);
}

TEST_F(PlaceScreen, AtTheOfficeOnlyTheNotWorkingPanelAndTheExitComeIn)
{
    CPlace* office = MakePlace(20);
    CPlaceInterface* screen = Enter(office);
    EXPECT_TRUE(screen->Child(L"YouAreCurrentlyNotWorkingHereWin")->GetVisible());
    EXPECT_TRUE(screen->Child(L"LYouAreCurrentlyNotWorkingHereWin")->GetVisible());
    EXPECT_EQ(screen->Carousel()->Count(), 0);
    EXPECT_EQ(g_curveOfferPanel->GetState(), CCurveMan::kIdle);
    EXPECT_EQ(g_curveCancelButton->GetState(), CCurveMan::kAtEnd);
    Click(screen->Child(L"BCancel"));
    for (int i = 0; i < 200 && !office->m_closed; ++i) Frame();
    EXPECT_EQ(office->m_closed, 1);
}

class CRecordingScreen : public CPlaceInterface {
public:
    using CPlaceInterface::CPlaceInterface;
    void MarkOwnedOffers(int type) override { marked.push_back(type); }
    std::vector<int> marked;
};

TEST_F(PlaceScreen, EachShopMarksTheOwnedGoodsOfItsOwnTypes)
{
    CRecordingScreen screen(core.get(), nullptr);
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
    personage->SetMemForPurchasedItem(0, ticket->m_subject->ItemID(), 1.0f);
    screen->Open();
    EXPECT_EQ(ticket->m_state, CTicket::kOwned);
    personage->RemMemForPurchasedItem(0, ticket->m_subject->ItemID());
    screen->Open();
    EXPECT_EQ(ticket->m_state, CTicket::kAvailable);
}

} // namespace places_test
