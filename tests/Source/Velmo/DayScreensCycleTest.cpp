// SPDX-License-Identifier: GPL-3.0-or-later
// The day state machine frame by frame and the events at the start of a day.
#include "DayFixture.h"

#include "BarRubber.h"
#include "NightCalculations.h"
#include "VelmoRegistry.h"

namespace day_test {

class DayCycle : public DayTest {
protected:
    void SetUp() override {
        DayTest::SetUp();
        CVelmo::InitRequirementNames();
        UseFakeDayScreens();
        g_pPersonage = personage.get();
    }
    void TearDown() override {
        g_pPersonage = nullptr;
        DayTest::TearDown();
    }
    // Runs frames until the state leaves `state` (at most `limit` seconds).
    int RunWhile(int state, float dt = 0.02f, float limit = 60.0f) {
        int frames = 0;
        for (float t = 0; Data().dayState == state && t < limit; t += dt, ++frames) personage->Update(dt, nullptr);
        return frames;
    }
};

// Which states move on which frames: only walking, falling asleep and the
// night need the map shown; idle and inside a place never change by themselves.
struct SStateCase {
    const char* name;
    int state;
    int map;
    float dayLeft, progress, timer;
    float wantDay, wantProgress, wantTimer;
};

const SStateCase kStateCases[] = {
    {"IdleStays", 0, CPersonage::kMapVisible, 20, 0, 0, 20, 0, 0},
    {"InPlaceStays", 4, CPersonage::kMapVisible, 20, 0, 0, 20, 0, 0},
    {"FallingAsleepBurnsSevenHoursASecond", 5, CPersonage::kMapVisible, 20, 0, 0, 20 - 0.7f, 0, 0},
    {"FallingAsleepWaitsForTheMap", 5, CPersonage::kMapHidden, 20, 0, 0, 20, 0, 0},
    {"FallingAsleepWithoutAMap", 5, CPersonage::kMapAbsent, 20, 0, 0, 20, 0, 0},
    {"NightRefillsTheDayBar", 3, CPersonage::kMapVisible, 0, 0.5f, 0, 60 * 0.515f, 0.515f, 0},
    {"NightWaitsForTheMap", 3, CPersonage::kMapHidden, 0, 0.5f, 0, 0, 0.5f, 0},
    {"MorningBurnsThreeHoursASecond", 6, CPersonage::kMapHidden, 60, 0, 3, 59.7f, 0, 2.7f},
};

class DayStates : public DayCycle, public ::testing::WithParamInterface<SStateCase> {};

TEST_P(DayStates, OneTenthOfASecond) {
    const SStateCase& c = GetParam();
    dayScreens.map = c.map;
    Data().dayState = c.state;
    Data().dayTimeLeft = c.dayLeft;
    Data().nightProgress = c.progress;
    Data().morningTimer = c.timer;
    personage->Update(0.1f, nullptr);
    EXPECT_EQ(Data().dayState, c.state);
    EXPECT_NEAR(Data().dayTimeLeft, c.wantDay, 1e-4);
    EXPECT_NEAR(Data().nightProgress, c.wantProgress, 1e-6);
    EXPECT_NEAR(Data().morningTimer, c.wantTimer, 1e-5);
    EXPECT_EQ(Data().livedDays, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayStates, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayCycle, FallingAsleepEndsInTheNight) {
    Data().dayState = CPersonage::kDayFallingAsleep;
    Data().dayTimeLeft = 6.95f;   // 0.7 h a frame: the tenth frame runs out
    const int frames = RunWhile(CPersonage::kDayFallingAsleep, 0.1f);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(Data().dayState, CPersonage::kDayNight);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 0.0f);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.001f);
}

// The night lasts 1 / 0.15 s; when it passes 1 the new day begins once, the
// day bar stops at the day length and the night progress starts from 0.
TEST_F(DayCycle, NightPassesIntoOneNewDay) {
    CNightCalculations night(core.get());
    g_pNightCalculations = &night;
    Data().dayState = CPersonage::kDayNight;
    Data().dayTimeLeft = 0.0f;
    Data().nightProgress = 0.001f;
    float t = 0.0f;
    while (Data().livedDays == 0 && t < 10.0f) {
        personage->Update(0.05f, nullptr);
        t += 0.05f;
        EXPECT_LE(Data().dayTimeLeft, Data().dayLength);
    }
    EXPECT_NEAR(t, 1.0f / 0.15f, 0.06f);
    EXPECT_EQ(Data().livedDays, 1);
    EXPECT_EQ(Data().daysCounter, 1);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 60.0f);
    EXPECT_EQ(Data().dayState, CPersonage::kDayNight) << "the night screen moves the day on";
    EXPECT_TRUE(night.IsActive());
    g_pNightCalculations = nullptr;
}

// The timer and the day time fall together, frame by frame: the last frame's
// overshoot is lost as well (15 frames of 0.21 hours for a loss of 3).
TEST_F(DayCycle, MorningEndsIdleHavingLostWhatItsFramesTook) {
    Data().dayState = CPersonage::kDayMorning;
    Data().dayTimeLeft = 60.0f;
    Data().morningTimer = 3.0f;
    RunWhile(CPersonage::kDayMorning, 0.07f);
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_FLOAT_EQ(Data().morningTimer, 0.0f);
    EXPECT_NEAR(Data().dayTimeLeft, 60.0f - 15 * 0.21f, 1e-4);
    EXPECT_EQ(Data().levelDaysUsed[0], 1);
}

// Without a night screen nothing would move the new day on: it begins idle
// instead of running one night after another.
TEST_F(DayCycle, WithoutANightScreenTheDayBeginsIdle) {
    ASSERT_EQ(g_pNightCalculations, nullptr);
    Data().dayState = CPersonage::kDayNight;
    Data().nightProgress = 0.001f;
    for (int i = 0; i < 1000; ++i) personage->Update(0.05f, nullptr);   // 50 s: seven nights' time
    EXPECT_EQ(Data().livedDays, 1);
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(Data().levelDaysUsed[0], 1);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 60.0f);
}

TEST_F(DayCycle, EndlessDayRefillsEveryFrame) {
    personage->Load();
    Data().endlessDay = 1;
    Data().dayTimeLeft = 3.0f;
    personage->Update(0.02f, nullptr);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 60.0f);
    EXPECT_FLOAT_EQ(personage->m_pDayTimeBar->GetProgress(), 60.0f);
}

// The news opens on the level's last allowed day and every third lived day,
// twice when both fall on the same morning.
struct SNewsCase {
    const char* name;
    int level, daysUsedBefore, livedDays;
    int wantNews, wantDaysUsed;
};

const SNewsCase kNewsCases[] = {
    {"SecondDayNothing", 0, 0, 2, 0, 1},
    {"ThirdLivedDay", 0, 1, 3, 1, 2},
    {"SixthLivedDay", 0, 4, 6, 1, 5},
    {"NinthLivedDay", 9, 2, 9, 1, 3},
    {"FirstLivedDayNever", 0, 0, 1, 0, 1},
    {"LevelFiveFifthMorning", 5, 4, 5, 1, 5},
    {"LevelFivePastItsDays", 5, 5, 7, 0, 6},
    {"BothReasonsTwoOpenings", 8, 5, 6, 2, 6},
    {"AllLevelsDoneCountsNothing", 21, 0, 4, 0, -1},
};

class DayNews : public DayCycle, public ::testing::WithParamInterface<SNewsCase> {};

TEST_P(DayNews, AtTheEndOfTheMorning) {
    const SNewsCase& c = GetParam();
    Data().level = c.level;
    if (c.level < kLevelCount) Data().levelDaysUsed[c.level] = c.daysUsedBefore;
    Data().livedDays = c.livedDays;
    Data().dayState = CPersonage::kDayMorning;
    Data().morningTimer = 0.01f;
    Data().dayTimeLeft = 50.0f;
    const SPersonageData before = Data();
    personage->Update(0.1f, nullptr);
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(dayScreens.news, c.wantNews);
    if (c.wantDaysUsed >= 0) EXPECT_EQ(Data().levelDaysUsed[c.level], c.wantDaysUsed);
    else EXPECT_EQ(std::memcmp(before.levelDaysUsed, Data().levelDaysUsed, sizeof before.levelDaysUsed), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayNews, ::testing::ValuesIn(kNewsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace day_test
