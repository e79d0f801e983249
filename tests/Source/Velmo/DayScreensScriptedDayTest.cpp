// SPDX-License-Identifier: GPL-3.0-or-later
// A whole day on the authored city: walk from the start point to the cafe,
// spend time inside, walk home, sleep, and wake the next morning with the
// night's results applied; then the save of that morning reads back whole.
#include "NightFixture.h"

#include <filesystem>

#include "WalkCityFixture.h"
#include "KeptSave.h"
#include "Blind.h"
#include "MainFrame.h"
#include "Place.h"
#include "VelmoDayScreens.h"

namespace day_test {

class ScriptedDay : public NightTest {
protected:
    void SetUp() override {
        NightTest::SetUp();
        savedPlaces.swap(g_Places);
        // Every building type in list order, so the map gives each its door.
        for (int type = 1; type <= kBuildingTypeCount; ++type) {
            auto* place = new walk_test::CEnterablePlace();
            place->m_buildingType = type;
            g_Places.push_back(place);
        }
        cityMap.ReadWayGraph();   // the map holds the graph the walk uses
        dayScreens.doors = &gameScreens;   // the walk enters the places above
        savedCurtain = g_blind;
        g_blind = &curtain;
    }
    void TearDown() override {
        g_blind = savedCurtain;
        cityMap.ReleaseMapObjects();
        for (CPlace* p : g_Places) delete p;
        g_Places.clear();
        g_Places.swap(savedPlaces);
        NightTest::TearDown();
    }
    std::vector<CPlace*> savedPlaces;
    CMainFrame cityMap{nullptr};
    CBlind curtain{nullptr};   // the screen curtain: arrival opens the place through it
    CBlind* savedCurtain = nullptr;
    CDayScreens gameScreens;
};

TEST_F(ScriptedDay, MorningToMorning) {
    ASSERT_NE(g_pWayGraph, nullptr);
    ASSERT_GE(g_pWayGraph->Count(), 62);
    const int home = g_Places[0]->m_wayPointIndex;   // dom_1
    const int cafe = g_Places[4]->m_wayPointIndex;   // kafe
    ASSERT_GE(home, 0);
    ASSERT_GE(cafe, 0);
    // Her save at the start of level 2: her first home, the tutorial over, part of the day gone.
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level02.vlm", g_pWayGraph->Count()), 1);
    SPersonageData& d = Data();
    const SPersonageData start = d;
    ASSERT_EQ(d.homeType, 1);
    ASSERT_NE(d.currentWayPoint, cafe);
    ASSERT_GT(d.satiety, 0.0f);

    // To the cafe: walking costs time and Satiety and tires.
    ASSERT_EQ(personage->WalkToWayPoint(cafe), 1);
    ASSERT_TRUE(RunUntil(CPersonage::kDayInPlace));
    EXPECT_EQ(d.currentWayPoint, cafe);
    EXPECT_LT(d.dayTimeLeft, start.dayTimeLeft);
    EXPECT_LT(d.satiety, start.satiety);
    EXPECT_GT(d.fatigue, start.fatigue);

    // Inside: a meal.
    const float hoursBefore = d.dayTimeLeft;
    ASSERT_EQ(personage->SpendTime(-3.0f, 10.0f, 30.0f, 5.0f), 1);
    EXPECT_FLOAT_EQ(d.dayTimeLeft, hoursBefore - 3.0f);
    const float fatigueAtBedtime = d.fatigue;

    // Home and to bed.
    g_Places[4]->CurtainLeave();   // the curtain takes her out of the cafe
    ASSERT_EQ(d.dayState, CPersonage::kDayIdle);
    personage->GoHome();
    ASSERT_EQ(d.dayState, CPersonage::kDayWalkHome);
    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    EXPECT_EQ(d.currentWayPoint, home);
    EXPECT_TRUE(personage->Path().empty());

    // The night and whatever morning it costs, then the new day.
    ASSERT_TRUE(RunUntil(CPersonage::kDayIdle));
    EXPECT_EQ(d.livedDays, start.livedDays + 1);
    EXPECT_EQ(d.daysCounter, start.daysCounter + 1);
    EXPECT_EQ(d.daySwitches[0], 1);
    EXPECT_EQ(d.levelDaysUsed[d.level], start.levelDaysUsed[start.level] + 1);
    EXPECT_EQ(d.wellFedDays, start.wellFedDays + 1);
    EXPECT_FALSE(night->IsActive());
    const SNightPlan& plan = night->Plan();
    EXPECT_FLOAT_EQ(plan.startFatigue, fatigueAtBedtime);
    EXPECT_NEAR(d.dayTimeLeft, d.dayLength * (1.0f - plan.morningLoss / 100.0f), 1e-3);
    EXPECT_NEAR(d.fatigue, std::max(0.0f, fatigueAtBedtime - d.happiness * 0.5f - 20.0f), 1e-3);

    // The morning's save reads back byte for byte.
    const std::wstring path = Wide(dir / "VelmoSaves" / "day.vlm");
    ASSERT_EQ(personage->SaveToFile(path), 1);
    CPersonage loaded(nullptr, nullptr);
    ASSERT_EQ(loaded.LoadFromFile(path, g_pWayGraph->Count()), 1);
    EXPECT_EQ(std::memcmp(&loaded.Data(), &d, sizeof d), 0);
}

// Walking takes Satiety without a floor: her save deep in level 20 walks between the cafe and the
// market until less than one point is left. A morning after that evening still counts as well fed.
TEST_F(ScriptedDay, AMorningAfterABarelyFedWalkCountsAsWellFed) {
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level20-day254.vlm", g_pWayGraph->Count()), 1);
    SPersonageData& d = Data();
    const SPersonageData start = d;
    ASSERT_GT(d.satiety, 1.0f);
    const int stops[] = {4, 15};
    CPlace* inside = nullptr;
    int leg = 0;
    for (int i = 0; i < 4000 && d.satiety >= 1.0f; ++i) {
        if (d.dayState == CPersonage::kDayIdle) {
            CPlace* to = g_Places[static_cast<size_t>(stops[leg++ % 2])];
            if (to->m_wayPointIndex == d.currentWayPoint) continue;
            ASSERT_EQ(personage->WalkToWayPoint(to->m_wayPointIndex), 1);
            inside = to;
        } else if (d.dayState == CPersonage::kDayInPlace) {
            ASSERT_NE(inside, nullptr);
            inside->CurtainLeave();   // the curtain takes her out again
        } else {
            ASSERT_EQ(d.dayState, CPersonage::kDayWalkToPlace);
            Frame();
            curtain.Update(0.05f);   // the curtain of the last visit runs on as she walks
        }
    }
    ASSERT_GT(leg, 1) << "more than one walk";
    ASSERT_GT(d.satiety, 0.0f);
    ASSERT_LT(d.satiety, 1.0f) << "barely fed";
    ASSERT_LT(d.dayTimeLeft, start.dayTimeLeft);
    personage->StartNewDay();
    const int run = start.wellFedDays + 1;
    EXPECT_EQ(d.wellFedDays, run);
    if (run <= 30) EXPECT_NEAR(d.trophies[5], 100.0f * static_cast<float>(run) / 30.0f, 1e-4);
    else EXPECT_FLOAT_EQ(d.trophies[5], start.trophies[5]);
    EXPECT_FALSE(Playing(L"Golod"));
}

} // namespace day_test
