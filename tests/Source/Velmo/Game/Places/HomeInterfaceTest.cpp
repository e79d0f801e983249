// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen: resting, sleeping, greyed buttons, the pet, the sparkles, where the pieces stand and the sign.
#include <set>

#include "ColorObj.h"
#include "HomeFixture.h"
#include "HomeObjects.h"
#include "MaxAnim.h"
#include "qelgame/InterfaceView.h"

namespace home_test {

TEST_F(HomeTest, RestTurnsUpToTenHoursOfTheDayIntoHappinessWithinTheNeedsRange)
{
    struct SCase { float day, happiness, fatigue; float dayAfter, happinessAfter, fatigueAfter; bool refused; } const cases[] = {
        {4.0f, 50.0f, 20.0f, 0.0f, 54.0f, 16.0f, false},   // exactly what is left
        {12.0f, 50.0f, 20.0f, 2.0f, 60.0f, 10.0f, false},  // at most ten hours
        {10.0f, 95.0f, 5.0f, 0.0f, 100.0f, 0.0f, false},   // kept within 0..100
        {0.0f, 50.0f, 20.0f, 0.0f, 50.0f, 20.0f, true},    // the day is over
    };
    CHomeInterface* home = EnterHome();
    ASSERT_NE(home, nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.day);
        PlaySave(kRichSave);   // each row from her day as the save left it
        PassDayTimeTo(c.day);
        // Her mood and tiredness moved as an offer moves them.
        personage->ChangeNeeds(0.0f, c.happiness - Data().happiness, 0.0f, c.fatigue - Data().fatigue);
        ASSERT_FLOAT_EQ(Data().happiness, c.happiness);
        ASSERT_FLOAT_EQ(Data().fatigue, c.fatigue);
        ASSERT_EQ(personage->HasFlagByName(L"SubTaskRelaxAtHome"), 0);
        ClearSounds();
        Click(home->Button(CHomeInterface::kRest));
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, c.dayAfter);
        EXPECT_FLOAT_EQ(Data().happiness, c.happinessAfter);
        EXPECT_FLOAT_EQ(Data().fatigue, c.fatigueAfter);
        EXPECT_EQ(Boxes(), c.refused ? std::vector<std::wstring>{L"DayTimeIsOver"} : std::vector<std::wstring>{});
        EXPECT_EQ(Played("Konec_dnya"), c.refused ? 1u : 0u);
        EXPECT_EQ(personage->HasFlagByName(L"SubTaskRelaxAtHome") != 0, !c.refused);
        DeleteMessageBoxes();
    }
}

TEST_F(HomeTest, SleepGoesToTheNightOrToFallingAsleepAndLeavesForTheMap)
{
    for (float day : {0.0f, 5.0f}) {
        SCOPED_TRACE(day);
        PlaySave(kRichSave);
        CHomeInterface* home = EnterHome();
        PassDayTimeTo(day);
        Click(home->Button(CHomeInterface::kSleep));
        EXPECT_EQ(Data().dayState, day <= 0.0f ? CPersonage::kDayNight : CPersonage::kDayFallingAsleep);
        Frames(100);
        EXPECT_EQ(home->Place()->m_closed, 1);
        EXPECT_FALSE(home->GetVisible());
        EXPECT_EQ(Data().dayState, day <= 0.0f ? CPersonage::kDayNight : CPersonage::kDayFallingAsleep);
    }
}

TEST_F(HomeTest, AGreyedButtonIsDrawnAtHalfAlphaAndCannotBePressed)
{
    CHomeInterface* home = EnterHome();
    Fields().HomeButton(EHomeButton::Rest) = 0;
    const float day = Data().dayTimeLeft;
    Click(home->Button(CHomeInterface::kRest));
    home->Render();
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, day);
    EXPECT_FLOAT_EQ(home->Button(CHomeInterface::kRest)->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(home->Button(CHomeInterface::kSleep)->GetAlpha(), 1.0f);
}

// The home's frame runs only while the home is up. In a house that is not hers the buy-a-home
// dialog stands over the home of that house, hidden: its panel does not slide and a press where
// its REST button lies does nothing; she leaves by the dialog's way out and goes home.
TEST_F(HomeTest, AHiddenHomeNeitherSlidesItsPanelNorTakesAPress)
{
    ASSERT_EQ(Data().homeType, 1);   // the save's flat
    const struct {
        int type;
        const char* what;
        bool shown;
    } rows[] = {{2, "another house: its dialog over its hidden home", false}, {1, "her home", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CPlace* place = MakePlace(row.type);
        Enter(place);
        CHomeInterface* home = place->m_pHomeInterface;
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(home->GetVisible() != 0, row.shown);
        ASSERT_NE(place->m_pBuyAppartmentWin, nullptr);
        ASSERT_EQ(place->m_pBuyAppartmentWin->GetVisible() != 0, !row.shown);
        EXPECT_EQ(home->PanelTween().GetState(), row.shown ? CManipulator::kAtEnd : CManipulator::kIdle);
        const float day = Data().dayTimeLeft;
        Click(home->Button(CHomeInterface::kRest));
        EXPECT_EQ(Data().dayTimeLeft < day, row.shown) << "REST taken";
        if (row.shown) continue;
        Click(place->m_pBuyAppartmentWin->GetChild(L"BExit"));
        for (int i = 0; i < 200 && (!place->m_closed || g_blind->m_active); ++i) Frame();
        ASSERT_EQ(place->m_closed, 1);
    }
}

TEST_F(HomeTest, WithoutTheRaccoonThePetNeverMovesNorShows)
{
    CHomeInterface* home = EnterHome();
    ASSERT_EQ(home->PetOwned(), 0);
    const float countdown = home->PetCountdown();
    Frames(400);   // eight seconds: past any countdown
    EXPECT_EQ(home->PetChoice(), 0);
    EXPECT_FLOAT_EQ(home->PetCountdown(), countdown);
    for (int choice = 0; choice < 5; ++choice) {
        if (CMaxAnim* motion = home->PetMotion(choice)) {
            EXPECT_NE(motion->GetMode(), CMaxAnim::kOnce);
        }
    }
}

TEST_F(HomeTest, TheRaccoonsMotionsAdvance)
{
    personage->SetFlagByName(L"Raccoon");
    CHomeInterface* home = EnterHome();
    ASSERT_EQ(home->PetOwned(), 1);
    for (int choice = 0; choice < 5; ++choice) {
        SCOPED_TRACE(choice);
        CMaxAnim* motion = home->PetMotion(choice);
        ASSERT_NE(motion, nullptr);
        EXPECT_FLOAT_EQ(motion->GetSpeed(), 1.0f);
        motion->PlayOnce();
        const float before = motion->GetTime();
        motion->Update(0.1f, nullptr);
        EXPECT_GT(motion->GetTime(), before);
    }
}

TEST_F(HomeTest, ASparkleOfSlots34To36PlaysOncePerMark)
{
    ASSERT_NE(g_ModuleEffects[kFxProsto1], nullptr);
    Fields().HomeStuff(34).itemId = 34001;
    Fields().SparkleMark(34) = 1;
    Fields().SparkleMark(35) = 1;   // no piece in slot 35: the mark goes, nothing plays
    CHomeInterface* home = EnterHome();
    home->Render();
    EXPECT_EQ(home->SparkleCount(), 1u);
    EXPECT_EQ(Fields().SparkleMark(34), 0);
    EXPECT_EQ(Fields().SparkleMark(35), 0);
    home->Render();
    EXPECT_EQ(home->SparkleCount(), 1u);
}

TEST_F(HomeTest, EatSlidesThePanelOutAndTheKitchensBackBringsItIn)
{
    Fields().FridgeModel() = 5001;
    CHomeInterface* home = EnterHome();
    OpenKitchen(home);
    EXPECT_EQ(home->PendingAction(), CHomeInterface::kPendingEat);
    EXPECT_FLOAT_EQ(CHomeInterface::s_kitchenFade, 1.0f);
    home->Render();
    Click(g_pKitchen->GetChild(L"BBack"));
    Frames(80);
    EXPECT_EQ(home->PendingAction(), CHomeInterface::kPendingNone);
    EXPECT_FLOAT_EQ(CHomeInterface::s_kitchenFade, 0.0f);
    EXPECT_EQ(home->PanelTween().GetState(), CManipulator::kAtEnd);
}

// A home without a fridge has nothing to eat: EAT says so and leaves the panel where it is.
TEST_F(HomeTest, EatWithoutAFridgeSaysWhy)
{
    StartAsNewPlayer();   // no fridge bought
    ASSERT_EQ(CKitchen::FridgeLevel(Fields().FridgeModel()), -1);
    CHomeInterface* home = EnterHome();
    OpenKitchen(home);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"NoFridge"});
    EXPECT_EQ(home->PendingAction(), CHomeInterface::kPendingNone);
    EXPECT_FLOAT_EQ(CHomeInterface::s_kitchenFade, 0.0f);
}

// Every piece a home can hold stands in the room's free area once the panel has slid in: on screen, clear
// of the panel, the AWARDS and exit buttons, the sign and the status bars and money, and a piece that is
// not the window's own keeps off the window and its blinds. The walls, floor, door and plinth fill the
// room behind everything and are left out.
TEST_F(HomeTest, EveryPieceStandsInTheRoomsFreeArea)
{
    CPlaceInterface::LoadBars(core.get());
    CHomeInterface* home = EnterHome(2);
    ASSERT_EQ(home->PanelTween().GetState(), CManipulator::kAtEnd);
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    auto busy = ControlBoxes(dev, *home, {L"BackPanel", L"BAwards", L"BExit", L"BuyAppartmentWin"});
    ASSERT_EQ(busy.size(), 4u);
    for (const rwtest::SDrawnBox& part : HudBoxes(dev)) busy.emplace_back("the status bars or the money", part);
    std::vector<rwtest::SDrawnBox> window;
    for (int id : {3501, 13001})
        window.push_back(rwtest::DrawnBox(dev, [id] { g_StuffObjects.at(id)->Render(); }));
    const std::set<int> behind = {6, 7, 8, 9, 11};   // room, door, flooring, wallpaper, plinth
    const std::set<int> ofTheWindow = {10, 13};      // the window and its blinds
    int checked = 0;
    for (const auto& [id, piece] : g_StuffObjects) {
        if (behind.count(piece->GetGroupID())) continue;
        SCOPED_TRACE(id);
        const rwtest::SDrawnBox box = rwtest::DrawnBox(dev, [piece] { piece->Render(); });
        ASSERT_FALSE(box.Empty());
        EXPECT_TRUE(box.OnScreen()) << box;
        for (const auto& [name, other] : busy) EXPECT_FALSE(box.Overlaps(other)) << box << " over " << name << " " << other;
        if (!ofTheWindow.count(piece->GetGroupID())) {
            for (const rwtest::SDrawnBox& w : window) EXPECT_FALSE(box.Overlaps(w)) << box << " across the window " << w;
        }
        ++checked;
    }
    EXPECT_GT(checked, 60);
    CPlaceInterface::ReleaseObjects();
}

// "Other homes are for sale" is the room's sign: it shows in the room and is gone once the kitchen has
// faded in over the room.
TEST_F(HomeTest, TheSaleSignShowsInTheRoomAndNotInTheKitchen)
{
    Fields().FridgeModel() = 5001;
    CHomeInterface* home = EnterHome();
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    qelgame::CGUIBaseObject* sign = home->GetChild(L"BuyAppartmentWin");
    ASSERT_NE(sign, nullptr);
    const rwtest::SDrawnBox signBox = rwtest::DrawnBox(dev, [sign] { sign->Render(); });
    ASSERT_FALSE(signBox.Empty());
    auto drawnOnTheSign = [&] {
        int n = 0;
        for (const rwtest::SDrawnBox& tri : rwtest::DrawnTriangles(dev, [home] { home->Render(); }))
            if (tri.l >= signBox.l - 0.5f && tri.r <= signBox.r + 0.5f && tri.b >= signBox.b - 0.5f && tri.t <= signBox.t + 0.5f)
                ++n;
        return n;
    };
    EXPECT_GT(drawnOnTheSign(), 0) << "in the room";
    OpenKitchen(home);
    ASSERT_FLOAT_EQ(CHomeInterface::s_kitchenFade, 1.0f);
    EXPECT_EQ(drawnOnTheSign(), 0) << "in the kitchen";
}

} // namespace home_test
