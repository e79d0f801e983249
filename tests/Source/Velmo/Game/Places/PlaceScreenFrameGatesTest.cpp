// SPDX-License-Identifier: GPL-3.0-or-later
// What the world frame's drawing of a place screen waits for: its carousels
// are drawn only once their panels are up, a hidden screen draws only its
// work windows, and the way out is dimmed until the tutorial lets it be used.
#include "PlaceScreenFixture.h"

#include "DoYouWantWorkWin.h"
#include "GameHintMenu.h"
#include "TutorialPlay.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUIMessageBox.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"

namespace places_test {

namespace {
// Whether the last drawn frame holds a control of that name.
bool WasDrawn(const qelcore::CDrawnControls& drawn, const wchar_t* name) { return drawn.FindTopMost(name) != nullptr; }
} // namespace

// Into the electronics store and into its loudspeakers' group: the main cards are drawn only once
// their panel has lifted them above the screen's foot, the group's only once its panel has started;
// in between (the main panel gone, the group's not started) no card is drawn.
TEST_F(PlaceScreen, TheCarouselsAreDrawnOnlyOnceTheirPanelsAreUp)
{
    CPlace* store = MakePlace(15);
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    struct SCarouselDrawRow {
        const char* what;
        bool cards;
        int seen = 0;
    };
    SCarouselDrawRow rows[] = {{"opening: the main panel low", false},
                               {"opening: the main panel up", true},
                               {"into the group: the main panel gone, the group's not started", false},
                               {"in the group: its panel up", true}};
    const auto frame = [&] {
        Frame();
        drawn.BeginFrame();
        CVelmo::Render();
        CPlaceInterface* screen = store->m_pPlaceInterface;
        if (!screen || !screen->GetVisible() || store->m_closed) return;
        const bool main = screen->Carousel()->m_row > -590.0f;
        const bool group = g_pSubCarousel && g_curveGroupPanel->GetT() > 0.01f;
        SCarouselDrawRow* row = nullptr;
        if (screen->State() == CPlaceInterface::kBrowse && !g_pSubCarousel) row = &rows[main ? 1 : 0];
        else if ((screen->State() == CPlaceInterface::kEnteringGroup || screen->State() == CPlaceInterface::kGroup) && !main) row = &rows[group ? 3 : 2];
        if (!row) return;
        ++row->seen;
        EXPECT_EQ(WasDrawn(drawn, L"LTicketName"), row->cards) << row->what;
    };
    ASSERT_TRUE(store->EnterAtTheDoor());
    for (int i = 0; i < 200 && (store->m_closed || g_blind->m_alpha != 0.0f); ++i) frame();
    for (int i = 0; i < 60; ++i) frame();
    CPlaceInterface* screen = store->m_pPlaceInterface;
    ASSERT_NE(screen, nullptr);
    for (int press = 0; press < 10 && screen->Carousel()->m_current != 1; ++press) {
        Click(screen->Child(screen->Carousel()->m_current > 1 ? L"BMinus" : L"BPlus"));
        for (int i = 0; i < 30; ++i) frame();
    }
    ASSERT_EQ(screen->Carousel()->m_current, 1) << "the loudspeakers in view";
    for (int i = 0; i < 200 && g_curveNextButton->GetState() != CCurveMan::kAtEnd; ++i) frame();
    Click(screen->Child(L"BNext"));
    for (int i = 0; i < 300 && !(screen->State() == CPlaceInterface::kGroup &&
                                 g_curveGroupPanel->GetState() == CCurveMan::kAtEnd); ++i)
        frame();
    ASSERT_EQ(screen->State(), CPlaceInterface::kGroup);
    for (const SCarouselDrawRow& row : rows) EXPECT_GT(row.seen, 0) << row.what;
}

// A job holder's visit hides the screen under the work-or-not popup: the frame draws the popup and
// none of the screen; the other choice shows the screen, which is drawn again.
TEST_F(PlaceScreen, AHiddenPlaceScreenDrawsOnlyItsWorkWindows)
{
    PlaySave("playthrough/level03.vlm");   // she works at the gallery
    ASSERT_EQ(Fields().JobPlaceType(), 25);
    CPlaceInterface* screen = Enter(MakePlace(25));
    ASSERT_NE(screen, nullptr);
    CDoYouWantWorkWin* popup = screen->Work().Popup();
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    struct SHiddenScreenRow {
        const char* what;
        bool screenShown;
    };
    for (const SHiddenScreenRow& row : {SHiddenScreenRow{"the popup up", false}, SHiddenScreenRow{"the other choice", true}}) {
        SCOPED_TRACE(row.what);
        if (row.screenShown) {
            Click(popup->Button(CDoYouWantWorkWin::kBDoSomethingElse));
            Frames(60);
        }
        ASSERT_EQ(screen->GetVisible() != 0, row.screenShown);
        drawn.BeginFrame();
        CVelmo::Render();
        EXPECT_EQ(WasDrawn(drawn, L"BWork"), !row.screenShown) << "the popup";
        for (const wchar_t* name : {L"FrontFrame", L"PanelUp", L"BCancel", L"PanelDownCurved"})
            EXPECT_EQ(WasDrawn(drawn, name), row.screenShown) << qelcore::WideToUtf8(name);
    }
}

// Only the bank's screen draws the bank panel, over the cards: the cafe's screen, from the same
// layout, leaves it out.
TEST_F(PlaceScreen, OnlyTheBankDrawsItsPanelOverTheCards)
{
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    struct SBankPanelRow {
        int type;
        bool panel;
    };
    for (const SBankPanelRow& row : {SBankPanelRow{26, true}, SBankPanelRow{5, false}}) {
        SCOPED_TRACE(row.type);
        for (const auto& open : places)
            if (!open->m_closed) open->OnLeave();
        ASSERT_NE(Enter(MakePlace(row.type)), nullptr);
        Frame();
        drawn.BeginFrame();
        CVelmo::Render();
        size_t lastCard = 0, firstPanel = drawn.Count();
        for (size_t i = 0; i < drawn.Count(); ++i) {
            if (drawn.At(i).name == L"LTicketName") lastCard = i;
            if (drawn.At(i).name == L"BankTextSubstrate0" && firstPanel == drawn.Count()) firstPanel = i;
        }
        ASSERT_GT(lastCard, 0u) << "the cards are drawn";
        EXPECT_EQ(WasDrawn(drawn, L"BMoneyWithdrawal"), row.panel);
        EXPECT_EQ(WasDrawn(drawn, L"BankTextSubstrate0"), row.panel);
        if (row.panel) {
            EXPECT_GT(firstPanel, lastCard) << "over the cards";
        }
    }
}

// A course finished at the stadium qualifies the courses that need it: the carousel turns to each
// to show it. A press on + whose release falls in the very frame the carousel starts turning is not
// taken (taken, it would send the carousel elsewhere and the turn would never end: the qualified
// cards would stay shut); once the changes are shown, + steps again.
TEST_F(PlaceScreen, TheButtonsWaitWhileTheCarouselShowsAChange)
{
    StartAsNewPlayer(kAfterFirstNight);   // a card she comes to qualify for, three classes' hours
    CPlaceInterface* stadium = Enter(MakePlace(11));
    ASSERT_NE(stadium, nullptr);
    CCarousel* carousel = stadium->Carousel();
    const auto closeBoxes = [&] {
        for (int i = 0; i < 5 && !MessageBoxQueue().empty(); ++i) {
            Frames(20);
            Click(MessageBoxQueue().front()->m_ok);
            Frames(20);
        }
    };
    for (int press = 0; press < 30 && carousel->m_current != 1; ++press) {
        Click(stadium->Child(carousel->m_current > 1 ? L"BMinus" : L"BPlus"));
        Frames(30);
    }
    ASSERT_EQ(carousel->m_current, 1) << "the swimming classes in view";
    ASSERT_EQ(ItemOf(carousel->CurrentTicket()->m_subject)->m_name,
              core->GetTextManager()->GetText(L"k_stadium", L"n_sport_swimming"));
    CTicket* diving = carousel->Tickets()[6];
    ASSERT_EQ(diving->m_state, CTicket::kUnqualified);
    for (int visit = 0; visit < 3 && !carousel->IsChangeQueued(); ++visit) {
        Frames(20);
        Click(stadium->Child(L"BOk"));
        Frames(20);
        closeBoxes();
    }
    ASSERT_TRUE(carousel->IsChangeQueued()) << "the course finished";

    struct SChangePressRow {
        const char* what;
        bool turnStarts;   // the release falls in the frame the carousel starts showing a change
    };
    for (const SChangePressRow& row : {SChangePressRow{"released as the carousel turns", true},
                                       SChangePressRow{"released with the changes shown", false}}) {
        SCOPED_TRACE(row.what);
        const auto turnsThisFrame = [&] {
            return !carousel->m_changeShowing && carousel->IsChangeQueued() &&
                   carousel->m_changeTimer <= carousel->m_step * 0.5f;
        };
        if (!row.turnStarts)
            for (int i = 0; i < 600 && (carousel->IsChangeQueued() || carousel->m_changeShowing); ++i) Frame();
        PointAt(stadium->Child(L"BPlus"));
        Frame();
        core->GetInput()->OnMouseButton(0, true);
        Frame();
        if (row.turnStarts) {
            for (int i = 0; i < 600 && !turnsThisFrame(); ++i) Frame();
            ASSERT_TRUE(turnsThisFrame());
        }
        const int before = carousel->m_current;
        core->GetInput()->OnMouseButton(0, false);
        Frame();
        core->GetInput()->OnMouseMove(512, 10);
        if (row.turnStarts) {
            EXPECT_EQ(carousel->m_mode, CCarousel::kShowChange) << "the turn began in that frame";
            for (int i = 0; i < 600 && (carousel->IsChangeQueued() || carousel->m_changeShowing); ++i) Frame();
            EXPECT_FALSE(carousel->m_changeShowing) << "every change was shown";
            EXPECT_EQ(diving->m_state, CTicket::kAvailable) << "the diving classes opened";
        } else {
            for (int i = 0; i < 200 && carousel->m_current == before; ++i) Frame();
            EXPECT_EQ(carousel->m_current, before + 1) << "+ stepped";
        }
    }
}

// A new character with the game's tutorial hints, on a first visit: the cafe's note over the
// screen is closed with the tips left on (the tutorial's first steps) or turned off; the city hall
// has no note.
struct STipsScreenRow {
    const char* name;
    int type;
    bool tipsOff;
};
// The row by its name in test names and messages.
void PrintTo(const STipsScreenRow& row, std::ostream* os) { *os << row.name; }

// A new character with the game's tutorial hints.
class PlaceHintsScreen : public PlaceScreen {
protected:
    void SetUp() override
    {
        PlaceScreen::SetUp();
        // A character as a new user gets one: the tutorial not begun.
        g_pPersonage = nullptr;
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        hintMenu.Install(core.get());
    }
    void TearDown() override
    {
        hintMenu.Remove();
        PlaceScreen::TearDown();
    }
    SGameHintMenu hintMenu;
};

class PlaceTipsScreen : public PlaceHintsScreen, public ::testing::WithParamInterface<STipsScreenRow> {};

// While the tutorial keeps them shut the action and the exit are drawn half faded (the city hall's
// action whole all the same), the action takes no press and the exit only says why; with the tips
// off both are whole and answer.
TEST_P(PlaceTipsScreen, TheActionAndTheExitWaitForTheTutorial)
{
    const STipsScreenRow& row = GetParam();
    CPlaceInterface* cafe = Enter(MakePlace(row.type));
    ASSERT_NE(cafe, nullptr);
    Frames(30);
    ASSERT_EQ(g_TutorialHints.IsBusy() != 0, row.type == 5) << "the cafe's first-visit note";
    if (row.type == 5) {
        if (row.tipsOff) Click(hintMenu.menu->GetMessageBox()->GetChild(L"Check"));
        Click(hintMenu.menu->GetMessageBox()->GetChild(L"BOk"));
        ASSERT_FALSE(g_TutorialHints.IsBusy());
    }
    for (int i = 0; i < 200 && g_pOverlayBlind->GetVisible(); ++i) Frame();
    ASSERT_FALSE(g_pOverlayBlind->GetVisible()) << "the screen takes clicks again";
    Frames(30);

    CVelmo::Render();
    const float alpha = row.tipsOff ? 1.0f : 0.5f;
    EXPECT_FLOAT_EQ(cafe->Child(L"BCancel")->GetAlpha(), alpha);
    EXPECT_FLOAT_EQ(cafe->Child(L"BOk")->GetAlpha(), row.type == 4 ? 1.0f : alpha);

    const int money = Data().money;
    Click(cafe->Child(L"BOk"));
    Frames(5);
    EXPECT_EQ(Data().money != money || !Boxes().empty(), row.tipsOff) << "the offer answered the action";
    for (int i = 0; i < 5 && !MessageBoxQueue().empty(); ++i) {
        Click(MessageBoxQueue().front()->m_ok);
        Frames(30);
    }
    ASSERT_TRUE(MessageBoxQueue().empty());

    Click(cafe->Child(L"BCancel"));
    EXPECT_EQ(cafe->State(), row.tipsOff ? CPlaceInterface::kLeaving : CPlaceInterface::kBrowse);
    EXPECT_EQ(Boxes(), row.tipsOff ? std::vector<std::wstring>{} : std::vector<std::wstring>{L"ExitAfterTip"});
}

INSTANTIATE_TEST_SUITE_P(Rows, PlaceTipsScreen,
                         ::testing::Values(STipsScreenRow{"FirstSteps", 5, false}, STipsScreenRow{"TipsOff", 5, true},
                                           STipsScreenRow{"CityHallFirstSteps", 4, false}),
                         [](const ::testing::TestParamInfo<STipsScreenRow>& info) { return std::string(info.param.name); });

// A first-visit note dims the screen: the action takes no press under it and answers once the
// note's OK has cleared the dimming (the tutorial's first hints played, so the action is free).
TEST_F(PlaceHintsScreen, UnderAFirstVisitNoteTheActionWaitsForTheNotesOk)
{
    // The map's first hints, each shown as the game shows it and closed by its OK.
    ASSERT_NO_FATAL_FAILURE(rwtest::CTutorialPlay::PlayTo(
        *hintMenu.menu, 6, [this] { Frame(); }, [this](const qelgame::CGUIBaseObject& ok) { Click(&ok); }));
    CPlaceInterface* cafe = Enter(MakePlace(5));
    ASSERT_NE(cafe, nullptr);
    struct SNoteOverPlaceRow {
        const char* what;
        bool noteUp;
    };
    for (const SNoteOverPlaceRow& row : {SNoteOverPlaceRow{"the cafe's note up", true},
                                         SNoteOverPlaceRow{"the note closed by its OK", false}}) {
        SCOPED_TRACE(row.what);
        if (!row.noteUp) {
            Click(hintMenu.menu->GetMessageBox()->GetChild(L"BOk"));
            for (int i = 0; i < 200 && g_pOverlayBlind->GetVisible(); ++i) Frame();
        }
        ASSERT_EQ(g_pOverlayBlind->GetVisible() != 0, row.noteUp);
        ASSERT_EQ(g_TutorialHints.IsBusy() != 0, row.noteUp);
        const int money = Data().money;
        Click(cafe->Child(L"BOk"));
        Frames(5);
        EXPECT_EQ(Data().money != money || !Boxes().empty(), !row.noteUp) << "the offer answered the action";
    }
}

// A note kept waiting behind a tip comes up in the frame the offers' panel comes to rest. A press on
// the action let go in that very frame reached the button before the note dimmed the screen: the offer
// must not answer it under the note. A place without a note answers the same press.
struct SPressAsNoteComesRow {
    const char* name;
    int type;
    bool noteComes;
};
void PrintTo(const SPressAsNoteComesRow& row, std::ostream* os) { *os << row.name; }

class PlacePressAsNoteComes : public PlaceHintsScreen, public ::testing::WithParamInterface<SPressAsNoteComesRow> {};

TEST_P(PlacePressAsNoteComes, APressLetGoAsAWaitingNoteComesUpIsNotTaken)
{
    const SPressAsNoteComesRow& row = GetParam();
    const auto click = [this](const qelgame::CGUIBaseObject& ok) { Click(&ok); };
    ASSERT_NO_FATAL_FAILURE(rwtest::CTutorialPlay::PlayTo(*hintMenu.menu, 6, [this] { Frame(); }, click));
    // The tutorial's next tip up, as the map shows it, and the place entered under it.
    g_TutorialHints.ShowNextHint(0.0f, 0.0f, 0.0f, 1, 1, 4);
    ASSERT_TRUE(g_TutorialHints.IsBusy());
    Frames(30);   // its box come in
    CPlace* place = MakePlace(row.type);
    ASSERT_TRUE(place->EnterAtTheDoor());
    for (int i = 0; i < 200 && place->m_closed; ++i) Frame();
    ASSERT_EQ(place->m_closed, 0);
    CPlaceInterface* screen = place->m_pPlaceInterface;
    ASSERT_NE(screen, nullptr);
    // The tip closed by its OK while the offers' panel still comes in.
    Click(hintMenu.menu->GetMessageBox()->GetChild(L"BOk"));
    ASSERT_FALSE(g_TutorialHints.IsBusy());
    ASSERT_EQ(g_curveOfferPanel->GetState(), CCurveMan::kForward) << "the panel came in under the tip";
    ASSERT_FALSE(g_pOverlayBlind->GetVisible());
    // Pressed in the frame that brings the panel to rest, let go in the next.
    for (int i = 0; i < 300 && g_curveOfferPanel->GetT() < 1.0f; ++i) Frame();
    ASSERT_EQ(g_curveOfferPanel->GetState(), CCurveMan::kForward);
    PointAt(screen->Child(L"BOk"));
    core->GetInput()->OnMouseButton(0, true);
    Frame();
    ASSERT_EQ(g_curveOfferPanel->GetState(), CCurveMan::kAtEnd);
    ASSERT_FALSE(g_pOverlayBlind->GetVisible());
    const int money = Data().money;
    core->GetInput()->OnMouseButton(0, false);
    Frame();
    core->GetInput()->OnMouseMove(512, 10);
    EXPECT_EQ(g_pOverlayBlind->GetVisible() != 0, row.noteComes);
    EXPECT_EQ(g_TutorialHints.IsBusy() != 0, row.noteComes);
    Frames(5);
    EXPECT_EQ(Data().money != money || !Boxes().empty(), !row.noteComes) << "the offer answered the action";
}

INSTANTIATE_TEST_SUITE_P(Rows, PlacePressAsNoteComes,
                         ::testing::Values(SPressAsNoteComesRow{"CafeNoteWaiting", 5, true},
                                           SPressAsNoteComesRow{"SchoolWithoutNote", 9, false}),
                         [](const ::testing::TestParamInfo<SPressAsNoteComesRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace places_test
