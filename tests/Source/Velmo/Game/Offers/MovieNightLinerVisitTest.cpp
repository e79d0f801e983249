// SPDX-License-Identifier: GPL-3.0-or-later
// Films, night-club parties and liner trips: one a day, counters and flags.
#include <algorithm>
#include <cstring>

#include "Dish.h"
#include "LeisureFixture.h"
#include "LinerCruise.h"
#include "Movie.h"
#include "NightAdventure.h"

namespace {

using kinds3_test::VisitsTest;

// Tests films, night-club parties and liner trips and outings, starting from the level 3 save.
// Refresh sleeps through a night and offers the card again, so each visit falls on a new day. The
// checks cover the visit counters in visitCounters and placeOpen, flags granted once at fixed
// counts (Copies counts the entries of the flag list), the changes to time, happiness, satiety,
// fatigue and money, and the feed post type. Refusals must leave the record byte-identical and
// queue the expected message box.
TEST_F(VisitsTest, FilmsCountAndFlagTheSecondOnce) {
    CMovie film;
    film.m_cost = 10;
    film.m_happiness = 7.0f;
    film.m_name = L"Comedy";
    Attach(film);
    // Her save has seen one film: the next is the second.
    ASSERT_EQ(saved.visitCounters[1], 1);
    ASSERT_EQ(Copies(L"TwoMovieThetreTickets"), 0);
    // Visits 2 to 4: the flag comes with the second film and never gets a second copy. Each film
    // takes 5 hours, adds 7 happiness capped at 100, costs 3 satiety and adds 1 fatigue. Three
    // films at 10 each take 30 from her money.
    for (int visit = 2; visit <= 4; ++visit) {
        SCOPED_TRACE(visit);
        Refresh();
        ClearReports();
        const SPersonageData morning = Data();
        ASSERT_EQ(film.Use(), 1);
        EXPECT_EQ(Data().visitCounters[1], visit);
        EXPECT_EQ(Copies(L"TwoMovieThetreTickets"), 1) << "never a second copy";
        EXPECT_EQ(card->m_state, kTicketOwned);
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, morning.dayTimeLeft - 5.0f);
        EXPECT_FLOAT_EQ(Data().happiness, std::min(100.0f, morning.happiness + 7.0f));
        EXPECT_FLOAT_EQ(Data().satiety, morning.satiety - 3.0f);
        EXPECT_FLOAT_EQ(Data().fatigue, morning.fatigue + 1.0f);
        EXPECT_TRUE(Has(L"SubTaskWatchMovieInCinema"));
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 18);
        EXPECT_EQ(feed[0].item, L"Comedy");
    }
    EXPECT_EQ(Data().money, saved.money - 30);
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
    ASSERT_EQ(saved.visitCounters[8], 0) << "no party in her save";
    // The party counter is visitCounters[8]. TenNightClubVisits appears at the fifth party
    // whatever its name says, and six parties still leave one copy. Each party costs 10 satiety
    // and adds 3 fatigue.
    for (int visit = 1; visit <= 6; ++visit) {
        SCOPED_TRACE(visit);
        Refresh();
        ClearReports();
        const SPersonageData morning = Data();
        ASSERT_EQ(party.Use(), 1);
        EXPECT_EQ(Data().visitCounters[8], visit);
        EXPECT_EQ(Has(L"TenNightClubVisits"), visit >= 5) << "given at the fifth party";
        EXPECT_TRUE(Has(L"SubTaskVisitNightClub"));
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, morning.dayTimeLeft - 5.0f);
        EXPECT_FLOAT_EQ(Data().happiness, std::min(100.0f, morning.happiness + 12.0f));
        EXPECT_FLOAT_EQ(Data().satiety, morning.satiety - 10.0f);
        EXPECT_FLOAT_EQ(Data().fatigue, morning.fatigue + 3.0f);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 15);
    }
    EXPECT_EQ(Copies(L"TenNightClubVisits"), 1);
}

TEST_F(VisitsTest, FilmAndPartyRefusals) {
    // "no money": the offer costs a unit more than she has; "no time": films of a unit each until the
    // day has less than a visit's five hours.
    struct SCase { const char* what; int state; bool beyondPurse; bool dayOver; int result; std::vector<std::wstring> keys; };
    const SCase cases[] = {
        {"made today", kTicketOwned, false, false, 0, {L"YouAlreadyAcquiredThisItem"}},
        {"unqualified, quietly", kTicketUnqualified, false, false, 1, {}},
        {"no money", kTicketAvailable, true, false, 0, {L"NotEnoughMoney"}},
        {"no time", kTicketAvailable, false, true, 0, {L"DayTimeIsOver"}},
    };
    for (const SCase& c : cases) {
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(std::string(c.what) + (kind ? " (party)" : " (film)"));
            ASSERT_NO_FATAL_FAILURE(PlaySave(kLeisureSave));
            // Films costing 1 each are bought until the day has 5 hours or less left, at most 20
            // times, so the next 5-hour visit cannot fit.
            for (int i = 0; c.dayOver && i < 20 && Data().dayTimeLeft > 5.0f; ++i) {
                CMovie earlier;
                earlier.m_cost = 1;
                Attach(earlier);
                ASSERT_EQ(earlier.Use(), 1);
            }
            ClearReports();
            CMovie film;
            CNightAdventure party;
            // Both kinds are handled through a CArticle reference, so the same checks run Use on a
            // film or a party.
            CArticle& offer = kind ? static_cast<CArticle&>(party) : film;
            offer.m_cost = c.beyondPurse ? Data().money + 1 : 10;
            Attach(offer, c.state);
            const SPersonageData before = Data();
            // An unqualified card returns 1 but changes nothing and opens no box; the other
            // refusals return 0.
            EXPECT_EQ(offer.Use(), c.result);
            EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
            EXPECT_EQ(card->m_state, c.state);
            EXPECT_EQ(Boxes(), c.keys);
        }
    }
}

// A trip returns 0 even when it goes ahead, and its card becomes owned. placeOpen[0] counts trips,
// and five trips give FiveWalksOnLiner. Each trip takes 20 satiety and 10 fatigue, with fatigue
// floored at 0.
TEST_F(VisitsTest, LinerTripsAndOutingsEarnTheirFlagsAtFixedCounts) {
    CLinerCruise trip, outing;
    trip.m_cost = 30;
    outing.m_cost = 5;
    trip.m_happiness = outing.m_happiness = 5.0f;
    trip.m_nameWithArticle = L"a cruise";
    outing.m_outIntoSea = 1;
    // A completed trip still answers 0.
    SPersonageData morning{};
    int meals = 0;
    for (int n = 1; n <= 5; ++n) {
        Refresh();
        // Meals are counted, so the money check can subtract 1 for each one on top of the five
        // trips at 30.
        if (Data().satiety < 25.0f) {   // a meal at the fast food first
            CDish meal;
            meal.m_cost = 1;
            meal.m_satiety = 40.0f;
            Attach(meal);
            ASSERT_EQ(meal.Use(), 1);
            ++meals;
        }
        Attach(trip);
        ClearReports();
        morning = Data();
        EXPECT_EQ(trip.Use(), 0);
        EXPECT_EQ(card->m_state, kTicketOwned);
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, 20);
        EXPECT_EQ(feed[0].item, L"a cruise");
    }
    EXPECT_EQ(Data().placeOpen[0], 5);
    EXPECT_TRUE(Has(L"FiveWalksOnLiner"));
    EXPECT_FLOAT_EQ(Data().satiety, morning.satiety - 20.0f);
    EXPECT_FLOAT_EQ(Data().fatigue, std::max(0.0f, morning.fatigue - 10.0f));
    EXPECT_EQ(Data().money, saved.money - 5 * 30 - meals);
    // Outings, one a day, up to the tenth.
    ASSERT_LT(saved.placeOpen[29], 4);
    for (int n = saved.placeOpen[29] + 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        Attach(outing);
        Refresh();
        EXPECT_EQ(outing.Use(), 0);
        EXPECT_EQ(Data().placeOpen[29], n);
        EXPECT_EQ(Data().placeOpen[0], 5) << "outings are not trips";
        EXPECT_EQ(Has(L"TenSail"), n >= 5);
        EXPECT_EQ(Has(L"SubTaskTakeTenSeaEscape"), n >= 10);
    }
}

TEST_F(VisitsTest, LinerRefusals) {
    struct SCase { const char* what; int state; bool beyondPurse; int result; std::vector<std::wstring> keys; };
    // An unqualified card means no boat, and an owned card means a trip already made today; each
    // has its own message. Every refusal returns 0 and leaves the record unchanged.
    const SCase cases[] = {
        {"no boat", kTicketUnqualified, false, 0, {L"YouAreNeedBoat"}},
        {"made today", kTicketOwned, false, 0, {L"YouCanDoThisTommorow"}},
        {"no money", kTicketAvailable, true, 0, {L"NotEnoughMoney"}},   // a unit more than she has
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearReports();
        CLinerCruise trip;
        trip.m_cost = c.beyondPurse ? Data().money + 1 : 30;
        Attach(trip, c.state);
        const SPersonageData before = Data();
        EXPECT_EQ(trip.Use(), c.result);
        EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
        EXPECT_EQ(Boxes(), c.keys);
    }
    CLinerCruise loose;
    // A trip with no card returns 1 and changes nothing.
    EXPECT_EQ(loose.Use(), 1) << "without a card nothing happens";
}

} // namespace
