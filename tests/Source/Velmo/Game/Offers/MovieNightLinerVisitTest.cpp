// SPDX-License-Identifier: GPL-3.0-or-later
// Films, night-club parties and liner trips: one a day, counters and flags.
#include <cstring>

#include "LeisureFixture.h"
#include "LinerCruise.h"
#include "Movie.h"
#include "NightAdventure.h"

namespace {

using kinds3_test::VisitsTest;

TEST_F(VisitsTest, FilmsCountAndFlagTheSecondOnce) {
    CMovie film;
    film.m_cost = 10;
    film.m_happiness = 7.0f;
    film.m_name = L"Comedy";
    Attach(film);
    struct SStep { int visit; int twoTickets; };
    for (SStep s : {SStep{1, 0}, SStep{2, 1}, SStep{3, 1}, SStep{4, 1}}) {
        SCOPED_TRACE(s.visit);
        Refresh();
        ClearReports();
        ASSERT_EQ(film.Use(), 1);
        EXPECT_EQ(Data().visitCounters[1], s.visit);
        EXPECT_EQ(Copies(L"TwoMovieThetreTickets"), s.twoTickets) << "never a second copy";
        EXPECT_EQ(card->m_state, kTicketOwned);
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, 55.0f);
        EXPECT_FLOAT_EQ(Data().happiness, 87.0f);
        EXPECT_FLOAT_EQ(Data().satiety, 77.0f);
        EXPECT_FLOAT_EQ(Data().fatigue, 1.0f);
        EXPECT_TRUE(Has(L"SubTaskWatchMovieInCinema"));
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 18);
        EXPECT_EQ(feed[0].item, L"Comedy");
    }
    EXPECT_EQ(Data().money, 1000 - 40);
    // Removed by name, the flag is gone for good.
    personage->RemoveFlagByName(L"TwoMovieThetreTickets");
    EXPECT_FALSE(Has(L"TwoMovieThetreTickets"));
}

TEST_F(VisitsTest, NightClubFlagsTheFifthParty) {
    CNightAdventure party;
    party.m_cost = 20;
    party.m_happiness = 12.0f;
    party.m_name = L"Disco";
    Attach(party);
    for (int visit = 1; visit <= 6; ++visit) {
        SCOPED_TRACE(visit);
        Refresh();
        ClearReports();
        ASSERT_EQ(party.Use(), 1);
        EXPECT_EQ(Data().visitCounters[8], visit);
        EXPECT_EQ(Has(L"TenNightClubVisits"), visit >= 5) << "given at the fifth party";
        EXPECT_TRUE(Has(L"SubTaskVisitNightClub"));
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, 55.0f);
        EXPECT_FLOAT_EQ(Data().happiness, 92.0f);
        EXPECT_FLOAT_EQ(Data().satiety, 70.0f);
        EXPECT_FLOAT_EQ(Data().fatigue, 3.0f);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 15);
    }
    EXPECT_EQ(Copies(L"TenNightClubVisits"), 1);
}

TEST_F(VisitsTest, FilmAndPartyRefusals) {
    struct SCase { const char* what; int state; int money; float dayLeft; int result; std::vector<std::wstring> keys; };
    const SCase cases[] = {
        {"made today", kTicketOwned, 1000, 40.0f, 0, {L"YouAlreadyAcquiredThisItem"}},
        {"unqualified, quietly", kTicketUnqualified, 1000, 40.0f, 1, {}},
        {"no money", kTicketAvailable, 5, 40.0f, 0, {L"NotEnoughMoney"}},
        {"no time", kTicketAvailable, 1000, 5.0f, 0, {L"DayTimeIsOver"}},
    };
    for (const SCase& c : cases) {
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(std::string(c.what) + (kind ? " (party)" : " (film)"));
            personage->ResetData();
            ClearReports();
            CMovie film;
            CNightAdventure party;
            CArticle& offer = kind ? static_cast<CArticle&>(party) : film;
            offer.m_cost = 10;
            Attach(offer, c.state);
            Data().money = c.money;
            Data().dayTimeLeft = c.dayLeft;
            const SPersonageData before = Data();
            EXPECT_EQ(offer.Use(), c.result);
            EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
            EXPECT_EQ(card->m_state, c.state);
            EXPECT_EQ(Boxes(), c.keys);
        }
    }
}

TEST_F(VisitsTest, LinerTripsAndOutingsEarnTheirFlagsAtFixedCounts) {
    CLinerCruise trip, outing;
    trip.m_cost = outing.m_cost = 30;
    trip.m_happiness = outing.m_happiness = 5.0f;
    trip.m_nameWithArticle = L"a cruise";
    outing.m_outIntoSea = 1;
    // A completed trip still answers 0.
    for (int n = 1; n <= 5; ++n) {
        Attach(trip);
        Refresh();
        ClearReports();
        EXPECT_EQ(trip.Use(), 0);
        EXPECT_EQ(card->m_state, kTicketOwned);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 20);
        EXPECT_EQ(feed[0].item, L"a cruise");
    }
    EXPECT_EQ(Data().placeOpen[0], 5);
    EXPECT_TRUE(Has(L"FiveWalksOnLiner"));
    EXPECT_FLOAT_EQ(Data().satiety, 60.0f);
    EXPECT_FLOAT_EQ(Data().fatigue, 0.0f);
    EXPECT_EQ(Data().money, 1000 - 5 * 30);
    struct SStep { int outing; bool tenSail; bool tenEscapes; };
    for (SStep s : {SStep{4, false, false}, SStep{5, true, false}, SStep{9, true, false}, SStep{10, true, true}}) {
        SCOPED_TRACE(s.outing);
        Data().placeOpen[29] = s.outing - 1;
        Attach(outing);
        Refresh();
        EXPECT_EQ(outing.Use(), 0);
        EXPECT_EQ(Data().placeOpen[29], s.outing);
        EXPECT_EQ(Data().placeOpen[0], 5) << "outings are not trips";
        EXPECT_EQ(Has(L"TenSail"), s.tenSail);
        EXPECT_EQ(Has(L"SubTaskTakeTenSeaEscape"), s.tenEscapes);
    }
}

TEST_F(VisitsTest, LinerRefusals) {
    struct SCase { const char* what; int state; int money; int result; std::vector<std::wstring> keys; };
    const SCase cases[] = {
        {"no boat", kTicketUnqualified, 1000, 0, {L"YouAreNeedBoat"}},
        {"made today", kTicketOwned, 1000, 0, {L"YouCanDoThisTommorow"}},
        {"no money", kTicketAvailable, 29, 0, {L"NotEnoughMoney"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        personage->ResetData();
        ClearReports();
        CLinerCruise trip;
        trip.m_cost = 30;
        Attach(trip, c.state);
        Data().money = c.money;
        const SPersonageData before = Data();
        EXPECT_EQ(trip.Use(), c.result);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), c.keys);
    }
    CLinerCruise loose;
    EXPECT_EQ(loose.Use(), 1) << "without a card nothing happens";
}

} // namespace
