// SPDX-License-Identifier: GPL-3.0-or-later
// What the world frame's clothes store waits for: its worker's windows, the
// last buttons before a paint press, its cart's slide before the cart hides,
// and a first visit before its hint.
#include "ClothesFixture.h"

#include "DoYouWantWorkWin.h"
#include "GameHintMenu.h"
#include "WorkingWin.h"
#include "qelgame/GUIMessageBox.h"

namespace clothes_test {

// A worker's visit puts the store's popup, then the shift window, over a store that was never
// opened: the store's own frame waits (else its slid-out rows would send the curtain to the map
// under the worker's windows); the other choice opens the store and its frame runs.
TEST_F(ClothesTest, TheStoreWaitsUnderItsWorkersWindowsAndRunsOnceOpened) {
    Fields().JobSlot(0) = kClothesStoreType;
    CPlace* place = MakePlace(kClothesStoreType);
    Enter(place);
    store = place->ClothesStore();
    ASSERT_NE(store, nullptr);
    using C = CClothesStoreInterface;
    struct SClothesWorkRow {
        const char* what;
        const wchar_t* press;   // in the window up before the row, null for none
        bool popup, shift, storeRuns;
    };
    const SClothesWorkRow rows[] = {
        {"the work popup up", nullptr, true, false, false},
        {"WORK chosen: the shift window up", L"BWork", false, true, false},
        {"the shift over: the popup again", L"BBack", true, false, false},
        {"the other choice: the store opened", L"BDoSomethingElse", false, false, true},
    };
    for (const SClothesWorkRow& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.press) {
            qelgame::CGUIForm* window = store->m_workingWin->GetVisible() ? static_cast<qelgame::CGUIForm*>(store->m_workingWin.get())
                                                                          : store->m_workPopup.get();
            Click(window->GetChild(row.press));
        }
        for (int f = 0; f < 300 && !AtEnd(store->Curve(C::kExit)); ++f) Frame();
        EXPECT_EQ(store->m_workPopup->GetVisible() != 0, row.popup);
        EXPECT_EQ(store->m_workingWin->GetVisible() != 0, row.shift);
        EXPECT_EQ(store->GetVisible() != 0, row.storeRuns);
        EXPECT_EQ(place->m_closed, 0) << "the place stays open";
        EXPECT_EQ(g_blind->m_alpha, 0.0f) << "no curtain to the map";
        EXPECT_EQ(AtEnd(store->Curve(C::kExit)), row.storeRuns) << "the store slid in";
    }
}

// A paint press counts only once the last row's buttons have come: pressed then, it paints;
// pressed while they come back from painting, it is not taken and the exit leaves for the map
// (a press taken then would leave the paint chain set: the exit would open the colour window).
// Painting takes the cart away, which hides once its slide is back and comes again with the rows.
TEST_F(ClothesTest, APaintPressWaitsForTheLastButtonsAndTheCartHidesOnlyOnceSlidOut) {
    g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
    g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    SClothesMapTarget map;
    CPlaceInterface::s_cityMapTarget = &map;
    ASSERT_NE(EnterStore(), nullptr);
    using C = CClothesStoreInterface;
    Pick(1, IndexOf(1, 21001));
    Frames(5);
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    const auto cartDrawn = [&] {
        drawn.BeginFrame();
        CVelmo::Render();
        return drawn.FindTopMost(L"BCheckout") != nullptr;
    };
    ASSERT_TRUE(AtEnd(g_cartCurveA));
    ASSERT_TRUE(cartDrawn());

    // Pressed with every button in: painting. The cart stays while its slide runs back and hides
    // once the slide is idle.
    Click(store->PaintButton(1));
    bool shownWhileBack = false;
    for (int f = 0; f < 300 && g_cartCurveA->GetState() != CCurveMan::kIdle; ++f) {
        Frame();
        if (g_cartCurveA->GetState() == CCurveMan::kBackward) shownWhileBack = g_pCart->GetVisible() != 0;
    }
    ASSERT_EQ(g_cartCurveA->GetState(), CCurveMan::kIdle);
    EXPECT_TRUE(shownWhileBack) << "the cart stays while it slides out";
    Frame();
    EXPECT_FALSE(g_pCart->GetVisible()) << "slid out: hidden";
    EXPECT_FALSE(cartDrawn());
    CCurveMan* window = g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain);
    for (int f = 0; f < 400 && !(g_pColorWinMoreFlex->GetVisible() && AtEnd(window)); ++f) Frame();
    ASSERT_TRUE(AtEnd(window)) << "the press at the end paints";
    Frames(60);
    EXPECT_FALSE(g_pCart->GetVisible()) << "away while painting";
    Click(g_pColorWinMoreFlex->GetChild(L"BBack"));

    // Back from painting: the press while button 3 comes is not taken.
    for (int f = 0; f < 400 && !AtEnd(store->Curve(C::kButton1)); ++f) Frame();
    ASSERT_TRUE(AtEnd(store->Curve(C::kButton1)));
    ASSERT_FALSE(AtEnd(store->Curve(C::kButton3)));
    ASSERT_EQ(store->PaintButton(1)->GetEnable(), 1);
    Click(store->PaintButton(1));
    ASSERT_FALSE(AtEnd(store->Curve(C::kButton3))) << "released before the last buttons had come";
    for (int f = 0; f < 400 && !AtEnd(store->Curve(C::kExit)); ++f) Frame();
    ASSERT_TRUE(AtEnd(store->Curve(C::kExit)));
    EXPECT_TRUE(g_pCart->GetVisible()) << "the cart came back with the rows";
    EXPECT_TRUE(cartDrawn());
    EXPECT_FALSE(g_pColorWinMoreFlex->GetVisible());

    // Leaving: to the map, not into another colour window.
    Click(store->ExitButton());
    for (int f = 0; f < 600 && !map.shown; ++f) Frame();
    EXPECT_EQ(map.shown, 1);
    EXPECT_FALSE(g_pColorWinMoreFlex->GetVisible());
}

// A piece left in the cart stays in it for the next visit; sliding in again, the cart lists it (its
// list back and its price) only once fully open.
TEST_F(ClothesTest, TheCartListsItsPiecesOnlyOnceOpen) {
    SClothesMapTarget map;
    CPlaceInterface::s_cityMapTarget = &map;
    ASSERT_NE(EnterStore(), nullptr);
    CPlace* place = places.back().get();
    Pick(1, IndexOf(1, 21001));
    ASSERT_EQ(CartIds(), std::vector<int>{21001});
    Click(store->ExitButton());
    for (int f = 0; f < 600 && !place->m_closed; ++f) Frame();
    for (int f = 0; f < 200 && g_blind->GetVisible(); ++f) Frame();
    ASSERT_EQ(place->m_closed, 1);

    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    struct SCartListRow {
        const char* what;
        int state;   // of the cart's opening curve
        bool listed;
        int seen = 0;
    };
    SCartListRow rows[] = {{"sliding in", CCurveMan::kForward, false}, {"open", CCurveMan::kAtEnd, true}};
    ASSERT_TRUE(place->EnterAtTheDoor());   // back in at its door
    for (int f = 0; f < 600 && !(rows[1].seen > 20); ++f) {
        Frame();
        drawn.BeginFrame();
        CVelmo::Render();
        if (!g_pCart->GetVisible()) continue;
        for (SCartListRow& row : rows) {
            if (g_cartCurveA->GetState() != row.state) continue;
            ++row.seen;
            EXPECT_EQ(drawn.FindTopMost(L"PrunList") != nullptr, row.listed) << row.what;
            EXPECT_EQ(g_pCart->PricesDrawn(), row.listed ? 1 : 0) << row.what;
        }
    }
    for (const SCartListRow& row : rows) EXPECT_GT(row.seen, 0) << row.what;
    EXPECT_EQ(CartIds(), std::vector<int>{21001});
}

// The store's hint with the game's tutorial hints: the first visit shows it over the dimmed
// store; once closed by its OK and the store left, the next visit shows none.
class ClothesHintTest : public ClothesTest {
protected:
    void SetUp() override
    {
        ClothesTest::SetUp();
        hintMenu.Install(core.get());
    }
    void TearDown() override
    {
        hintMenu.Remove();
        ClothesTest::TearDown();
    }
    SGameHintMenu hintMenu;
};

TEST_F(ClothesHintTest, TheStoresHintShowsOnlyOnTheFirstVisit) {
    SClothesMapTarget map;
    CPlaceInterface::s_cityMapTarget = &map;
    CPlace* place = MakePlace(kClothesStoreType);
    struct SClothesHintRow {
        const char* what;
        bool hint;
    };
    for (const SClothesHintRow& row : {SClothesHintRow{"never visited", true}, SClothesHintRow{"visited", false}}) {
        SCOPED_TRACE(row.what);
        Enter(place);
        store = place->ClothesStore();
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(place->m_closed, 0) << "entered";
        ASSERT_TRUE(store->GetVisible());
        Frames(30);
        EXPECT_EQ(g_TutorialHints.IsBusy() != 0, row.hint);
        if (row.hint) {
            EXPECT_EQ(hintMenu.menu->GetSelectedHint(), L"t_hint_mag_odejda");
        }
        EXPECT_EQ(g_pOverlayBlind->GetVisible() != 0, row.hint) << "the store dimmed behind it";
        if (g_TutorialHints.IsBusy()) {
            const qelgame::CGUIBaseObject* ok = hintMenu.menu->GetMessageBox()->GetChild(L"BOk");
            Click(ok);
            for (int f = 0; f < 200 && g_pOverlayBlind->GetVisible(); ++f) Frame();
            ASSERT_FALSE(g_TutorialHints.IsBusy());
        }
        for (int f = 0; f < 300 && !AtEnd(store->Curve(CClothesStoreInterface::kExit)); ++f) Frame();
        Click(store->ExitButton());
        for (int f = 0; f < 600 && !place->m_closed; ++f) Frame();
        ASSERT_EQ(place->m_closed, 1) << "left by its exit";
        for (int f = 0; f < 200 && g_blind->GetVisible(); ++f) Frame();   // the map's curtain opens
    }
}

} // namespace clothes_test
