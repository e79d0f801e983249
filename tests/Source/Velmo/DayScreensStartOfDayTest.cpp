// SPDX-License-Identifier: GPL-3.0-or-later
// The events at the start of every day.
#include "DayFixture.h"

#include <algorithm>
#include <memory>

#include "Carousel.h"
#include "DailyOffers.h"
#include "KeptSave.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "Ticket.h"
#include "VelmoDayScreens.h"
#include "VelmoRegistry.h"

namespace day_test {

class StartOfDay : public DayTest {
protected:
    void SetUp() override {
        DayTest::SetUp();
        CVelmo::InitRequirementNames();
        UseFakeDayScreens();
    }
};

// With the game's screens the step runs on the places' own screens: cards of the
// daily-offer types come back, every other place keeps its cards' states.
TEST_F(StartOfDay, CardsOfDailyOfferPlacesAreOfferedAgain) {
    CDayScreens gameScreens;
    IDayScreens::Install(&gameScreens);
    const std::vector<CPlace*> saved = g_Places;
    std::vector<std::unique_ptr<CPlace>> places;
    for (int type = 1; type <= kBuildingTypeCount; ++type) {
        auto place = std::make_unique<CPlace>(nullptr, nullptr);
        place->m_buildingType = type;
        place->m_pPlaceInterface = new CPlaceInterface(core.get(), place.get());
        CCarousel* carousel = place->OfferCarousel();
        ASSERT_NE(carousel, nullptr) << "the place screen's carousel";
        for (int state : {CTicket::kAvailable, CTicket::kOwned, CTicket::kUnqualified}) {
            carousel->m_offerTickets.push_back(new CTicket(nullptr, carousel));
            carousel->m_offerTickets.back()->m_state = state;
        }
        g_Places.push_back(place.get());
        places.push_back(std::move(place));
    }
    CPlace unmade(nullptr, nullptr);   // a daily-offer place whose screen is not made yet is skipped
    unmade.m_buildingType = 12;
    g_Places.push_back(&unmade);
    g_Places.push_back(nullptr);
    personage->StartNewDay();
    for (const auto& place : places) {
        const bool daily = RenewsOffersDaily(place->m_buildingType);
        const auto& cards = place->OfferCarousel()->Tickets();
        EXPECT_EQ(cards[1]->m_state, daily ? CTicket::kAvailable : CTicket::kOwned) << place->m_buildingType;
        EXPECT_EQ(cards[2]->m_state, daily ? CTicket::kAvailable : CTicket::kUnqualified) << place->m_buildingType;
    }
    int dailyTypes = 0;
    for (int type = 0; type <= kBuildingTypeCount + 1; ++type) dailyTypes += RenewsOffersDaily(type);
    EXPECT_EQ(dailyTypes, 7);
    g_Places = saved;
}

TEST_F(StartOfDay, CountersSwitchesAndPlaceStates) {
    SPersonageData& d = Data();
    d.livedDays = 3;
    d.daysCounter = 7;
    d.nightProgress = 1.02f;
    d.daySwitches[0] = 0;
    const int32_t states[] = {10, 11, 0, 1, 12, 9, 10, 11};
    std::copy(std::begin(states), std::end(states), d.placeStates);
    personage->StartNewDay();
    EXPECT_EQ(d.livedDays, 4);
    EXPECT_EQ(d.daysCounter, 8);
    EXPECT_FLOAT_EQ(d.nightProgress, 0.0f);
    EXPECT_EQ(d.daySwitches[0], 1);
    const int32_t want[] = {0, 1, 0, 1, 12, 9, 0, 1};
    EXPECT_TRUE(std::equal(std::begin(want), std::end(want), d.placeStates));
    EXPECT_TRUE(Playing(L"nachalo_dnya"));
    EXPECT_EQ(dayScreens.renewed, 1);
}

// The daily trophy and its count of the day's places start again each day until it is complete.
TEST_F(StartOfDay, DailyTrophyResetsUntilComplete) {
    SPersonageData& d = Data();
    d.trophies[27] = 60.0f;
    CPersonageFields(d).DistinctVisits() = 4;
    personage->StartNewDay();
    EXPECT_FLOAT_EQ(d.trophies[27], 0.0f);
    EXPECT_EQ(CPersonageFields(d).DistinctVisits(), 0);

    d.trophies[27] = 99.9f;
    CPersonageFields(d).DistinctVisits() = 4;
    personage->StartNewDay();
    EXPECT_FLOAT_EQ(d.trophies[27], 99.9f);
    EXPECT_EQ(CPersonageFields(d).DistinctVisits(), 4);
}

// Ann after her first days (fed) starts one day after another: the run grows a day each morning
// and the trophy follows it to 30 days; after that nothing changes.
TEST_F(StartOfDay, WellFedDaysCountTowardTrophy5) {
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "saves/first-day/VelmoSaves/Ann.vlm", 0), 1);
    ASSERT_GT(Data().satiety, 0.0f);
    const int runBefore = Data().wellFedDays;
    ASSERT_LT(runBefore, 14);
    for (int day = 1; runBefore + day <= 31; ++day) {
        SCOPED_TRACE(day);
        personage->StartNewDay();
        const int run = runBefore + day;
        EXPECT_EQ(Data().wellFedDays, run);
        EXPECT_NEAR(Data().trophies[5], 100.0f * static_cast<float>(std::min(run, 30)) / 30.0f, 1e-4);
        if (run == 15) EXPECT_NEAR(Data().trophies[5], 50.0f, 1e-4);
        EXPECT_FALSE(Playing(L"Golod"));
    }
}

// Hungry on her first evening (nothing eaten since the morning): the morning resets the run, the
// trophy keeps what it had.
TEST_F(StartOfDay, AHungryMorningResetsTheWellFedRun) {
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/tutorial16.vlm", 0), 1);
    ASSERT_FLOAT_EQ(Data().satiety, 0.0f);
    const float trophy = Data().trophies[5];
    personage->StartNewDay();
    EXPECT_EQ(Data().wellFedDays, 0);
    EXPECT_FLOAT_EQ(Data().trophies[5], trophy);
    EXPECT_TRUE(Playing(L"Golod"));
}

// Ann after her first days, two days lived: the fifth sets the flag, once.
TEST_F(StartOfDay, FifthLivedDaySetsItsFlagOnce) {
    const int id = CVelmo::GetRequirementId(L"LiveInTownAbove5Days");
    ASSERT_GT(id, 0);
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "saves/first-day/VelmoSaves/Ann.vlm", 0), 1);
    ASSERT_LT(Data().livedDays, 4);
    ASSERT_FALSE(personage->HasFlag(id));
    while (Data().livedDays < 4) personage->StartNewDay();
    EXPECT_FALSE(personage->HasFlag(id));
    personage->StartNewDay();
    EXPECT_TRUE(personage->HasFlag(id));
    personage->RemoveFlag(id);
    personage->StartNewDay();
    EXPECT_FALSE(personage->HasFlag(id)) << "only the fifth day sets it";
}

// The bank books one day of interest per start of day: her deposit deep in level 20 at its rate,
// the fractions carried over.
TEST_F(StartOfDay, BankStepRunsOncePerDay) {
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level20-day237.vlm", 0), 1);
    const SPersonageData before = Data();
    ASSERT_GT(before.deposit, 0.0f);
    const float income = before.depositRate * before.deposit / 100.0f;
    ASSERT_GE(income, 1.0f);
    for (int day = 1; day <= 2; ++day) {
        personage->StartNewDay();
        EXPECT_EQ(Data().money, before.money + static_cast<int>(before.depositCarry + income * static_cast<float>(day)))
            << day;
        EXPECT_FLOAT_EQ(Data().deposit, before.deposit);
    }
}

} // namespace day_test
