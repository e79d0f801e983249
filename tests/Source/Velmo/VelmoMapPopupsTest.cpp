// SPDX-License-Identifier: GPL-3.0-or-later
// The windows over the city map come one at a time, in the order they came:
// a won trophy waits while a friend's letter is read, a letter waits while
// the trophies queued before it are shown (also while the curtain runs), and
// the map's menu button cannot open the escape menu over the popup.
#include "CityMapFixture.h"

#include <initializer_list>

#include "BootyWin.h"
#include "GiveTrophyWin.h"
#include "HomeInterface.h"
#include "KeptSave.h"
#include "PlaceInterface.h"
#include "qelgame/GUIButton.h"
#include "ManOfTheYearWin.h"
#include "MessFromFriend.h"
#include "TaskScreens.h"
#include "VelmoTaskScreens.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"

namespace city_test {

class MapPopups : public CityMap {
protected:
    static constexpr int kRichTrophy = 11;
    static constexpr int kPetTrophy = 12;   // not yet won in her level 2 save

    void SetUp() override {
        CityMap::SetUp();
        CVelmo::InitTextSections();
        MakeCurtains();
        map->Show();
        g_pGiveTrophyWin = new CGiveTrophyWin(core.get());
        g_pGiveTrophyWin->LoadForm();
        g_pBootyWin = new CBootyWin(core.get());
        g_pBootyWin->LoadForm();
        g_pMessFromFriend = new CMessFromFriend(core.get());
        g_pMessFromFriend->LoadForm();
    }
    void TearDown() override {
        CPlaceInterface::s_cityMapTarget = nullptr;
        CVelmoTaskScreens::DropWaitingLetters();
        delete g_pMessFromFriend;
        g_pMessFromFriend = nullptr;
        delete g_pBootyWin;
        g_pBootyWin = nullptr;
        delete g_pGiveTrophyWin;
        g_pGiveTrophyWin = nullptr;
        CityMap::TearDown();
        CHomeInterface::ReleaseHomeStuff();   // after the places that show them
        g_pPlaceGameCore = nullptr;
    }
    void Frame() { WorldFrame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Click(const qelgame::CGUIBaseObject* control) { ClickInWorld(control); }
    // The level tasks hand the new level's letter to the game's task screens.
    void Letter() { taskScreens.ComposeTaskMessage(0, L"Tasks", L"Work a shift"); }
    CVelmoTaskScreens taskScreens;
    bool TrophyUp() const { return g_pGiveTrophyWin->GetVisible() != 0; }
    bool LetterUp() const { return g_pMessFromFriend->GetVisible() != 0; }
    // Trophies won in her home; TO THE CITY: the curtain closes the home and opens the map, and the
    // first popup comes up while it still runs.
    void WinInTheHomeAndGoBackToTheMap(std::initializer_list<int> trophies) {
        g_pPlaceGameCore = core.get();
        CHomeInterface::LoadHomeStuff(core.get(), CHomeInterface::kStuffFile);
        CPlaceInterface::s_cityMapTarget = map;
        // Her save at the start of level 2: the first home, hers and open, the tutorial over.
        ASSERT_EQ(rwtest::PlayKeptSave(*person, "playthrough/level02.vlm", map->Graph().Count()), 1);
        CPlace* home = PlaceOfType(1);
        GoInAtTheDoor(home);
        Frames(60);   // the home's buttons come in
        ASSERT_NE(home->m_pHomeInterface, nullptr);
        for (int trophy : trophies) g_pBootyWin->SetTrophyProgress(trophy, 100.0f);
        Frames(5);
        EXPECT_FALSE(TrophyUp()) << "the popup is the map's";
        Click(home->m_pHomeInterface->Button(CHomeInterface::kExit));
        for (int i = 0; i < 300 && !TrophyUp(); ++i) Frame();
        ASSERT_TRUE(TrophyUp());
        ASSERT_TRUE(g_blind->GetVisible());
    }
};

// Over the map the frame's render asks the man-of-the-year letter to draw when no other letter is
// up; it draws only while it is open (Ctrl+M with the cheat configuration opens it).
TEST_F(MapPopups, TheManOfTheYearLetterIsDrawnOnlyWhileItIsOpen) {
    struct SLetterScope {
        explicit SLetterScope(CVelmoTaskScreens& screens) { ITaskScreens::Install(&screens); }
        ~SLetterScope() {
            ITaskScreens::Install(nullptr);
            delete g_pManOfTheYearWin;
            g_pManOfTheYearWin = nullptr;
        }
    } scope(taskScreens);   // as the game's load installs them
    g_pManOfTheYearWin = new CManOfTheYearWin(core.get());
    g_pManOfTheYearWin->LoadForm();
    ASSERT_TRUE(flow.ReadCheatConfig());
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    struct SRow {
        const char* what;
        bool ctrlM, drawn;
    };
    for (const SRow& row : {SRow{"no letter", false, false}, SRow{"opened by Ctrl+M", true, true}}) {
        SCOPED_TRACE(row.what);
        if (row.ctrlM) {
            Key(qelcore::dik::LCONTROL, true);
            Frame();
            Key(0x32, true);
            Frame();
            Key(0x32, false);
            Key(qelcore::dik::LCONTROL, false);
            Frames(30);
        }
        ASSERT_EQ(g_pManOfTheYearWin->GetVisible() != 0, row.drawn);
        ASSERT_FALSE(LetterUp());
        drawn.BeginFrame();
        CVelmo::Render();
        EXPECT_EQ(drawn.FindTopMost(L"BOk") != nullptr, row.drawn);
    }
}

TEST_F(MapPopups, AWonTrophyWaitsUntilTheLetterBeingReadIsClosed) {
    Letter();
    Frames(20);
    g_pBootyWin->SetTrophyProgress(kRichTrophy, 100.0f);
    Frames(40);
    EXPECT_TRUE(LetterUp());
    EXPECT_FALSE(TrophyUp()) << "a trophy popup over the letter";
    EXPECT_TRUE(person->HasPending()) << "the trophy still waits its turn";

    Click(g_pMessFromFriend->GetChild(L"BOk"));
    for (int i = 0; i < 100 && LetterUp(); ++i) Frame();
    ASSERT_FALSE(LetterUp());
    Frame();
    EXPECT_TRUE(TrophyUp());
}

// Two trophies won in the home are queued; back on the map the first comes up while the curtain
// still runs, and the next friend writes then.
TEST_F(MapPopups, ALetterThatComesUnderTheTrophyPopupWaitsForTheTrophiesQueuedBeforeIt) {
    ASSERT_NO_FATAL_FAILURE(WinInTheHomeAndGoBackToTheMap({kRichTrophy, kPetTrophy}));
    Letter();
    // The curtain runs on (the home closing as the map opens): the letter still waits, unseen.
    for (int i = 0; i < 400 && g_blind->m_alpha != 0.0f; ++i) Frame();
    ASSERT_EQ(g_blind->m_alpha, 0.0f);
    EXPECT_TRUE(TrophyUp());
    EXPECT_FLOAT_EQ(g_pMessFromFriend->GetLetterAlpha(), 0.0f) << "the letter faded in behind the popup";

    int shown = 0;
    for (; shown < 5 && TrophyUp(); ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_FLOAT_EQ(g_pMessFromFriend->GetLetterAlpha(), 0.0f);
        EXPECT_EQ(taskScreens.FriendWindowState(), ITaskScreens::kWindowVisible) << "the waiting letter counts as up";
        Click(g_pGiveTrophyWin->OkButton());
        for (int i = 0; i < 100 && TrophyUp(); ++i) Frame();
        Frames(2);
    }
    EXPECT_GE(shown, 2);
    Frames(30);
    EXPECT_FALSE(TrophyUp());
    EXPECT_TRUE(LetterUp());
    EXPECT_FLOAT_EQ(g_pMessFromFriend->GetLetterAlpha(), 1.0f);
}

TEST_F(MapPopups, TheMenuButtonWaitsUnderTheTrophyPopupAndComesBackAfterIt) {
    qelgame::CGUIBaseObject* menu = map->GetChild(L"BMenu");
    ASSERT_NE(menu, nullptr);
    g_pBootyWin->SetTrophyProgress(kRichTrophy, 100.0f);
    Frames(30);
    ASSERT_TRUE(TrophyUp());
    Click(menu);
    EXPECT_EQ(flow.next, 0) << "the escape menu was asked for over the popup";

    Click(g_pGiveTrophyWin->OkButton());
    for (int i = 0; i < 100 && TrophyUp(); ++i) Frame();
    ASSERT_FALSE(TrophyUp());
    Click(menu);
    EXPECT_EQ(flow.next, GS_ESC);
}

// The trophy popup takes the frame only while the screen curtain is clear: a trophy won in the home
// comes up over the map while the curtain that brings the map back still runs; under it its OK does
// nothing, and it answers again once the curtain has run.
TEST_F(MapPopups, TheTrophyPopupWaitsWhileTheScreenCurtainRuns) {
    ASSERT_NO_FATAL_FAILURE(WinInTheHomeAndGoBackToTheMap({kRichTrophy}));
    const float alpha = g_pGiveTrophyWin->GetAlpha();
    Frame();
    ASSERT_TRUE(g_blind->GetVisible());
    EXPECT_FLOAT_EQ(g_pGiveTrophyWin->GetAlpha(), alpha) << "the popup faded on under the curtain";
    Click(g_pGiveTrophyWin->OkButton());
    Frames(5);
    EXPECT_TRUE(TrophyUp()) << "the popup took a click under the curtain";
    for (int i = 0; i < 500 && g_blind->GetVisible(); ++i) Frame();
    ASSERT_FALSE(g_blind->GetVisible());
    Frames(30);
    Click(g_pGiveTrophyWin->OkButton());
    for (int i = 0; i < 100 && TrophyUp(); ++i) Frame();
    EXPECT_FALSE(TrophyUp());
}

} // namespace city_test
