// SPDX-License-Identifier: GPL-3.0-or-later
// Visits through the curtain: the counters and trophies of a visit, the
// restaurant flag, the workplace, places of no known type, the first-visit
// hint and leaving.
#include <cstring>

#include "PlacesFixture.h"

namespace places_test {

class PlaceVisit : public PlaceTest {
protected:
    void SetUp() override
    {
        PlaceTest::SetUp();
        StartAsNewPlayer();   // the visit counters and first-visit hints of a character who went nowhere yet
    }
    // Visits without a place screen: only the bookkeeping runs.
    void Visit(CPlace* place)
    {
        place->OnVisit();
        place->OnLeave();
    }
};

TEST_F(PlaceVisit, EachStartStateEndsVisitedTodayAndCountsAsANewOrADistinctVisit)
{
    struct SCase { int before; int newDelta; int distinctDelta; } const cases[] = {
        {0, 1, 1}, {10, 1, 0}, {1, 0, 1}, {11, 0, 0}};
    CPlace* cafe = MakePlace(5);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.before);
        Fields().VisitState(5) = c.before;
        Fields().NewLocations() = 2;
        Fields().DistinctVisits() = 2;
        Visit(cafe);
        EXPECT_EQ(Fields().VisitState(5), 11);
        EXPECT_EQ(Fields().NewLocations(), 2 + c.newDelta);
        EXPECT_EQ(Fields().DistinctVisits(), 2 + c.distinctDelta);
    }
}

TEST_F(PlaceVisit, TrophiesFollowTheCounters)
{
    CPlace* cafe = MakePlace(5);
    struct SCase { int distinct, fresh; float t27, t9; } const cases[] = {
        {1, 1, 20.0f, 100.0f / 28.0f}, {4, 4, 80.0f, 400.0f / 28.0f}, {5, 27, 100.0f, 2700.0f / 28.0f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.distinct);
        trophies.clear();
        Fields().VisitState(5) = 0;
        Fields().DistinctVisits() = c.distinct - 1;
        Fields().NewLocations() = c.fresh - 1;
        Visit(cafe);
        ASSERT_EQ(trophies.size(), 2u);
        EXPECT_EQ(trophies[0].first, 27);
        EXPECT_FLOAT_EQ(trophies[0].second, c.t27);
        EXPECT_EQ(trophies[1].first, 9);
        EXPECT_FLOAT_EQ(trophies[1].second, c.t9);
    }
    // Past five distinct places and 28 new ones nothing more is reported.
    trophies.clear();
    Fields().VisitState(5) = 0;
    Fields().DistinctVisits() = 6;
    Fields().NewLocations() = 28;
    Visit(cafe);
    EXPECT_TRUE(trophies.empty());
}

// "Busy day" counts the places of one day: the start of a day clears the count, so four
// places yesterday and one today are not five.
TEST_F(PlaceVisit, BusyDayIsWonByFiveDistinctPlacesInOneDay)
{
    CPlace* places[5] = {MakePlace(5), MakePlace(6), MakePlace(7), MakePlace(8), MakePlace(9)};
    const auto busyDay = [this] {
        float last = -1.0f;
        for (const auto& [id, value] : trophies)
            if (id == 27) last = value;
        return last;
    };
    for (int i = 0; i < 4; ++i) Visit(places[i]);
    EXPECT_FLOAT_EQ(busyDay(), 80.0f);
    personage->StartNewDay();
    trophies.clear();
    Visit(places[4]);
    EXPECT_FLOAT_EQ(busyDay(), 20.0f) << "yesterday's places counted toward today";
    for (int i = 0; i < 4; ++i) Visit(places[i]);
    EXPECT_FLOAT_EQ(busyDay(), 100.0f) << "the places visited again today count again";
}

// A won "Busy day" stays won: a day's count that starts again below five (a record from a build
// that kept the count elsewhere) reports nothing for it.
TEST_F(PlaceVisit, AWonBusyDayIsNotReportedAgain)
{
    CPlace* cafe = MakePlace(5);
    struct SBusyDayGateRow { float won; bool reported; } const rows[] = {{100.0f, false}, {40.0f, true}};
    for (const SBusyDayGateRow& row : rows) {
        SCOPED_TRACE(row.won);
        trophies.clear();
        Fields().Trophy(27) = row.won;
        Fields().VisitState(5) = 1;
        Fields().DistinctVisits() = 0;
        Visit(cafe);
        bool reported = false;
        for (const auto& [id, value] : trophies) reported = reported || id == 27;
        EXPECT_EQ(reported, row.reported);
    }
}

// The fifth new place names no requirement: its visit files no warning of an unknown one.
TEST_F(PlaceVisit, TheFifthNewPlaceFilesNoWarning)
{
    CPlace* cafe = MakePlace(5);
    Fields().NewLocations() = 4;
    Visit(cafe);
    EXPECT_EQ(Fields().NewLocations(), 5);
    EXPECT_EQ(LogCount(L"Unknown requirement name"), 0u);
}

TEST_F(PlaceVisit, TheTenthRestaurantVisitAloneSetsItsFlag)
{
    CPlace* restaurant = MakePlace(6);
    for (int visit = 1; visit <= 11; ++visit) {
        personage->RemoveFlagByName(L"TenRestaurantVisits");
        Visit(restaurant);
        EXPECT_EQ(Fields().RestaurantVisits(), visit);
        EXPECT_EQ(personage->HasFlagByName(L"TenRestaurantVisits") != 0, visit == 10) << visit;
    }
}

TEST_F(PlaceVisit, AtTheWorkplaceNoVisitIsCounted)
{
    CPlace* cafe = MakePlace(5);
    Fields().JobSlot(2) = 5;
    Visit(cafe);
    EXPECT_EQ(Fields().VisitState(5), 0);
    EXPECT_EQ(Fields().NewLocations(), 0);
    EXPECT_TRUE(trophies.empty());
}

TEST_F(PlaceVisit, APlaceOfNoKnownTypeTouchesNoTableAndGetsNoScreen)
{
    const SPersonageData before = Data();
    for (int type : {0, -1, 29}) {
        SCOPED_TRACE(type);
        CPlace* odd = MakePlace(type);
        odd->CreateInterface();
        EXPECT_EQ(odd->m_pPlaceInterface, nullptr);
        Visit(odd);
    }
    EXPECT_EQ(std::memcmp(&before.placeStates, &Data().placeStates, sizeof(before.placeStates)), 0);
    EXPECT_EQ(std::memcmp(&before.visitCounters, &Data().visitCounters, sizeof(before.visitCounters)), 0);
    EXPECT_EQ(LogCount(L"Place type"), 0u);   // no out-of-range table access was even tried
    EXPECT_TRUE(trophies.empty());
}

TEST_F(PlaceVisit, TheFirstVisitHintShowsOncePerVisitAndOnlyWhereItHasAText)
{
    std::vector<std::wstring> shown;
    int finishersSet = 0;
    void (*finisher)() = nullptr;
    g_placeTutorial.showHintByKey = [&](const std::wstring& key, const qelmath::Vec3&) { shown.push_back(key); };
    g_placeTutorial.setOnFinished = [&](void (*onFinished)()) {
        ++finishersSet;
        finisher = onFinished;
    };
    g_placeTutorial.isBusy = [&] { return !shown.empty(); };
    struct SCase { int type; const wchar_t* key; } const cases[] = {
        {5, L"t_hint_kafe"}, {26, L"t_hint_bank"}, {11, L"t_hint_stadion"}, {4, nullptr}, {9, nullptr},
        {12, nullptr}, {20, nullptr}, {22, nullptr}, {28, nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        shown.clear();
        finishersSet = 0;
        CPlace* place = MakePlace(c.type);
        place->CreateInterface();
        place->OnVisit();
        ASSERT_EQ(shown.size(), c.key ? 1u : 0u);
        if (c.key) {
            EXPECT_EQ(shown[0], c.key);
            EXPECT_EQ(finishersSet, 1);
            EXPECT_FLOAT_EQ(g_pOverlayBlind->m_alpha, 0.5f);
            // The note closes: its finisher lets the dimming fade out.
            ASSERT_NE(finisher, nullptr);
            finisher();
            for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) g_pOverlayBlind->Update(0.02f);
            ASSERT_EQ(g_pOverlayBlind->m_alpha, 0.0f);
        }
        place->OnLeave();
        // A second visit to a place seen before shows nothing.
        shown.clear();
        place->OnVisit();
        EXPECT_TRUE(shown.empty());
        place->OnLeave();
    }
}

TEST_F(PlaceVisit, AHintThatDoesNotShowLeavesTheScreenUndimmed)
{
    // The tutorial hints are there but refuse this hint (another one shows, or the menu lacks the key).
    int asked = 0;
    g_placeTutorial.showHintByKey = [&](const std::wstring&, const qelmath::Vec3&) { ++asked; };
    g_placeTutorial.isBusy = [] { return false; };
    CPlace* cafe = MakePlace(5);
    cafe->CreateInterface();
    cafe->OnVisit();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(g_pOverlayBlind->m_alpha, 0.0f);
    EXPECT_EQ(Fields().VisitState(5), 11);
}

// A first visit that meets another tip on entry keeps its note: it shows once that tip is done,
// and only once.
TEST_F(PlaceVisit, AFirstVisitNoteThatMeetsAnotherTipShowsWhenThatTipEnds)
{
    std::vector<std::wstring> shown;
    bool otherTip = true;
    g_placeTutorial.showHintByKey = [&](const std::wstring& key, const qelmath::Vec3&) { shown.push_back(key); };
    g_placeTutorial.setOnFinished = [](void (*)()) {};
    g_placeTutorial.isBusy = [&] { return otherTip || !shown.empty(); };
    CPlace* cafe = MakePlace(5);
    CPlaceInterface* screen = Enter(cafe);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown.empty()) << "not over the other tip";
    EXPECT_EQ(Fields().VisitState(5), 11) << "the visit counts all the same";
    otherTip = false;
    Frames(5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], L"t_hint_kafe");
    shown.clear();
    Frames(5);
    EXPECT_TRUE(shown.empty()) << "shown once";
}

// The map's label of the building the player walked to does not stay over the place's room.
TEST_F(PlaceVisit, TheMapsLabelOfTheBuildingIsGoneWhenThePlaceOpens)
{
    CPlace* cafe = MakePlace(5);
    g_pUniHint->Show({new SHintRecord(L"CAFE", 2, 0, 0, 1, 200.0f)});
    g_pUniHint->Update(0.1f);
    ASSERT_EQ(g_pUniHint->m_shown, 1);
    ASSERT_NE(Enter(cafe), nullptr);
    EXPECT_EQ(g_pUniHint->m_shown, 0);
    EXPECT_EQ(g_pUniHint->m_alpha, 0.0f);
}

TEST_F(PlaceVisit, TheCurtainOpensThePlaceAndLeavingReturnsThroughItToTheMap)
{
    CPlace* cafe = MakePlace(5);
    CPlaceInterface* screen = Enter(cafe);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(cafe->m_closed, 0);
    EXPECT_TRUE(screen->GetVisible());
    EXPECT_EQ(Data().dayState, CPersonage::kDayInPlace);
    EXPECT_EQ(Played("Panel_open"), 1u);

    Click(screen->Child(L"BCancel"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kLeaving);
    EXPECT_EQ(Played("Panel_close"), 1u);
    for (int i = 0; i < 200 && !cafe->m_closed; ++i) Frame();
    EXPECT_EQ(cafe->m_closed, 1);
    EXPECT_FALSE(screen->GetVisible());
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlaceVisit, TheAmbientLoopOfThePlaceStartsAndFadesOut)
{
    CPlace* circus = MakePlace(24);
    circus->OnVisit();
    EXPECT_TRUE(core->GetSound()->IsPlaying(L"CirkLoc"));
    CPlace* cafe = MakePlace(5);
    cafe->OnVisit();
    EXPECT_EQ(Played("Office") + Played("Delfin"), 0u);
    circus->OnLeave();
    cafe->OnLeave();
}

} // namespace places_test
