// SPDX-License-Identifier: GPL-3.0-or-later
// The day state machine frame by frame and the events at the start of a day.
#include "NightFixture.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "BarRubber.h"
#include "FakeGameFlow.h"
#include "Game.h"
#include "NightCalculations.h"
#include "VelmoCheats.h"
#include "VelmoRegistry.h"

namespace day_test {

class DayCycle : public NightTest {
protected:
    // Runs frames of the character alone until the state leaves `state` (at most `limit` seconds).
    int RunWhile(int state, float dt = 0.02f, float limit = 60.0f) {
        int frames = 0;
        for (float t = 0; Data().dayState == state && t < limit; t += dt, ++frames) personage->Update(dt, nullptr);
        return frames;
    }
    // Her save at the start of level 8 (tired and not very happy: her night costs part of the
    // morning) and the day's own steps to `state`: a place's visit, SLEEP at home, the night's
    // frames (to its middle) or the morning it costs.
    void Reach(int state) {
        ASSERT_NO_FATAL_FAILURE(PlaySave(kSave));
        if (state == CPersonage::kDayIdle) return;
        if (state == CPersonage::kDayInPlace) {
            m_cafe = std::make_unique<CPlace>(nullptr, nullptr);
            m_cafe->m_buildingType = 5;
            m_cafe->OnVisit();   // as the curtain shows the cafe she walked to
            ASSERT_EQ(Data().dayState, CPersonage::kDayInPlace);
            return;
        }
        ASSERT_NO_FATAL_FAILURE(SleepFromHome());
        ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
        if (state == CPersonage::kDayFallingAsleep) return;
        ASSERT_TRUE(RunUntil(state, 60.0f));
        if (state == CPersonage::kDayNight)
            for (int i = 0; i < 400 && Data().nightProgress < 0.5f; ++i) Frame();
        ASSERT_EQ(Data().dayState, state);
    }
    static constexpr const char* kSave = "playthrough/level08.vlm";

private:
    std::unique_ptr<CPlace> m_cafe;
};

// Which states move on which frames: only walking, falling asleep and the
// night need the map shown; idle and inside a place never change by themselves.
struct SStateCase {
    const char* name;
    int state;
    int map;
    float dDay, dProgress, dTimer;   // the change a tenth of a second makes
    bool nightBar;                   // the day bar follows the night's progress
};

const SStateCase kStateCases[] = {
    {"IdleStays", 0, CPersonage::kMapVisible, 0, 0, 0, false},
    {"InPlaceStays", 4, CPersonage::kMapVisible, 0, 0, 0, false},
    {"FallingAsleepBurnsSevenHoursASecond", 5, CPersonage::kMapVisible, -0.7f, 0, 0, false},
    {"FallingAsleepWaitsForTheMap", 5, CPersonage::kMapHidden, 0, 0, 0, false},
    {"FallingAsleepWithoutAMap", 5, CPersonage::kMapAbsent, 0, 0, 0, false},
    {"NightRefillsTheDayBar", 3, CPersonage::kMapVisible, 0, 0.015f, 0, true},
    {"NightWaitsForTheMap", 3, CPersonage::kMapHidden, 0, 0, 0, false},
    {"MorningBurnsThreeHoursASecond", 6, CPersonage::kMapHidden, -0.3f, 0, -0.3f, false},
};

class DayStates : public DayCycle, public ::testing::WithParamInterface<SStateCase> {};

TEST_P(DayStates, OneTenthOfASecond) {
    const SStateCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Reach(c.state));
    const SPersonageData before = Data();
    dayScreens.map = c.map;
    personage->Update(0.1f, nullptr);
    EXPECT_EQ(Data().dayState, c.state);
    EXPECT_NEAR(Data().nightProgress, before.nightProgress + c.dProgress, 1e-5);
    EXPECT_NEAR(Data().dayTimeLeft, c.nightBar ? before.dayLength * Data().nightProgress : before.dayTimeLeft + c.dDay,
                1e-4);
    EXPECT_NEAR(Data().morningTimer, before.morningTimer + c.dTimer, 1e-5);
    EXPECT_EQ(Data().livedDays, before.livedDays);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayStates, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayCycle, FallingAsleepEndsInTheNight) {
    ASSERT_NO_FATAL_FAILURE(Reach(CPersonage::kDayFallingAsleep));
    const float hours = Data().dayTimeLeft;
    ASSERT_GT(hours, 0.7f);
    const int frames = RunWhile(CPersonage::kDayFallingAsleep, 0.1f);
    EXPECT_EQ(frames, static_cast<int>(std::ceil(hours / 0.7f - 1e-4f)));   // 0.7 h a frame
    EXPECT_EQ(Data().dayState, CPersonage::kDayNight);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 0.0f);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.001f);
}

// The night lasts 1 / 0.15 s; when it passes 1 the new day begins once, the
// day bar stops at the day length and the night progress starts from 0.
TEST_F(DayCycle, NightPassesIntoOneNewDay) {
    ASSERT_NO_FATAL_FAILURE(Reach(CPersonage::kDayFallingAsleep));
    RunWhile(CPersonage::kDayFallingAsleep, 0.05f);
    ASSERT_EQ(Data().dayState, CPersonage::kDayNight);
    ASSERT_FLOAT_EQ(Data().nightProgress, 0.001f);
    const SPersonageData before = Data();
    float t = 0.0f;
    while (Data().livedDays == before.livedDays && t < 10.0f) {
        personage->Update(0.05f, nullptr);
        t += 0.05f;
        EXPECT_LE(Data().dayTimeLeft, Data().dayLength);
    }
    EXPECT_NEAR(t, 1.0f / 0.15f, 0.06f);
    EXPECT_EQ(Data().livedDays, before.livedDays + 1);
    EXPECT_EQ(Data().daysCounter, before.daysCounter + 1);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, Data().dayLength);
    EXPECT_EQ(Data().dayState, CPersonage::kDayNight) << "the night screen moves the day on";
    EXPECT_TRUE(night->IsActive());
}

// The timer and the day time fall together, frame by frame: the last frame's
// overshoot is lost as well (frames of 0.21 hours).
TEST_F(DayCycle, MorningEndsIdleHavingLostWhatItsFramesTook) {
    ASSERT_NO_FATAL_FAILURE(Reach(CPersonage::kDayMorning));
    const SPersonageData before = Data();
    ASSERT_GT(before.morningTimer, 0.21f);
    const int frames = RunWhile(CPersonage::kDayMorning, 0.07f);
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_FLOAT_EQ(Data().morningTimer, 0.0f);
    EXPECT_EQ(frames, static_cast<int>(std::ceil(before.morningTimer / 0.21f - 1e-4f)));
    EXPECT_NEAR(Data().dayTimeLeft, before.dayTimeLeft - static_cast<float>(frames) * 0.21f, 1e-3);
    EXPECT_EQ(Data().levelDaysUsed[before.level], before.levelDaysUsed[before.level] + 1);
}

// Without a night screen nothing would move the new day on: it begins idle
// instead of running one night after another.
TEST_F(DayCycle, WithoutANightScreenTheDayBeginsIdle) {
    ASSERT_NO_FATAL_FAILURE(Reach(CPersonage::kDayFallingAsleep));
    RunWhile(CPersonage::kDayFallingAsleep, 0.05f);
    ASSERT_EQ(Data().dayState, CPersonage::kDayNight);
    const SPersonageData before = Data();
    g_pNightCalculations = nullptr;   // the game without its night screen
    for (int i = 0; i < 1000; ++i) personage->Update(0.05f, nullptr);   // 50 s: seven nights' time
    EXPECT_EQ(Data().livedDays, before.livedDays + 1);
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(Data().levelDaysUsed[before.level], before.levelDaysUsed[before.level] + 1);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, Data().dayLength);
}

// The console's "infinity" (the cheat configuration read as the start reads it) keeps the day full.
TEST_F(DayCycle, EndlessDayRefillsEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(PlaySave(kSave));
    ASSERT_LT(Data().dayTimeLeft, Data().dayLength);
    if (g_CheatCommands.empty()) CVelmo::InitCheatCommands();
    rwtest::CFakeGameFlow flow;
    ASSERT_TRUE(flow.ReadCheatConfig());
    ASSERT_EQ(CVelmo::RunCheatKeyword(L"infinity"), kCheatInfinity);
    ASSERT_EQ(Data().endlessDay, 1);
    personage->Update(0.02f, nullptr);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, Data().dayLength);
    EXPECT_FLOAT_EQ(personage->m_pDayTimeBar->GetProgress(), Data().dayLength);
}

// The news opens on the level's last allowed day and every third lived day,
// twice when both fall on the same morning. Each row sleeps her save's nights
// at home (SLEEP, the night, the morning it costs) and counts the last morning's news.
struct SNewsCase {
    const char* name;
    const char* save;
    int nights;
    bool thirdDay, lastAllowedDay;   // what the last morning is, read off her record
    int wantNews;
};

const SNewsCase kNewsCases[] = {
    {"SecondNightNothing", "playthrough/level08.vlm", 2, false, false, 0},
    {"ThirdLivedDay", "playthrough/level08.vlm", 3, true, false, 1},
    {"LevelFiveLastAllowedDay", "playthrough/level05.vlm", 5, false, true, 1},
    {"LevelFivePastItsDays", "playthrough/level05.vlm", 7, false, false, 0},
    {"BothReasonsTwoOpenings", "playthrough/level08.vlm", 6, true, true, 2},
    {"FirstLivedDayNever", "playthrough/tutorial07.vlm", 1, false, false, 0},
    {"AllLevelsDoneCountsOnlyTheThirdDay", "playthrough/level21.vlm", 3, true, false, 1},
};

class DayNews : public DayCycle, public ::testing::WithParamInterface<SNewsCase> {};

TEST_P(DayNews, AtTheEndOfTheMorning) {
    const SNewsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
    const SPersonageData before = Data();
    int news = 0;
    for (int night = 1; night <= c.nights; ++night) {
        SCOPED_TRACE(night);
        news = dayScreens.news;
        ASSERT_NO_FATAL_FAILURE(SleepFromHome());
        ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
        ASSERT_TRUE(RunUntil(CPersonage::kDayIdle, 60.0f));
    }
    const int lived = Data().livedDays;
    ASSERT_EQ(lived, before.livedDays + c.nights);
    ASSERT_EQ(lived % 3 == 0, c.thirdDay);
    if (before.level < kLevelCount) {
        ASSERT_EQ(Data().levelDaysUsed[before.level], before.levelDaysUsed[before.level] + c.nights);
        ASSERT_EQ(Data().levelDaysUsed[before.level] == Data().levelDaysAllowed[before.level], c.lastAllowedDay);
    } else {
        EXPECT_EQ(std::memcmp(before.levelDaysUsed, Data().levelDaysUsed, sizeof before.levelDaysUsed), 0);
    }
    EXPECT_EQ(dayScreens.news - news, c.wantNews);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayNews, ::testing::ValuesIn(kNewsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace day_test
