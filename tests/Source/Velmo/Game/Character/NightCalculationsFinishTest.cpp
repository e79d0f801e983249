// SPDX-License-Identifier: GPL-3.0-or-later
// Ending a night early, as a save does: a night still before the new day goes
// back to the evening; once the new day has begun it goes forward, so the
// day's events (lived days, bank interest, level days) are applied once only.
#include "NightFixture.h"

namespace day_test {

class NightFinish : public NightTest {
protected:
    // A sad and tired character with a deposit paying 1 a day goes to bed with
    // almost no time left: the night will cost 30 % (18 hours) of the morning.
    void SetUp() override {
        NightTest::SetUp();
        Data().money = 15;
        Data().deposit = 100.0f;
        Data().depositRate = 1.0f;
        FallAsleep(40.0f, 80.0f, 10.0f, 0.01f);
    }
    // Frames until the new day has begun (the character's part of the frame
    // only, so the night screen has not yet moved the day on).
    void RunToDayChange() {
        ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
        for (int i = 0; i < 400 && Data().livedDays == 0; ++i) {
            personage->Update(0.05f, nullptr);
            if (Data().livedDays == 0) night->Update(0.05f);
        }
        ASSERT_EQ(Data().livedDays, 1);
        ASSERT_EQ(Data().dayState, CPersonage::kDayNight);
        ASSERT_FLOAT_EQ(Data().nightProgress, 0.0f);
    }
    // Sleeps the next night through and answers the lived days and money after it.
    std::pair<int, int> SleepAgain() {
        FallAsleep(100.0f, 10.0f, 10.0f, 0.01f);
        EXPECT_TRUE(RunUntil(CPersonage::kDayNight));
        EXPECT_TRUE(RunUntil(CPersonage::kDayIdle));
        return {Data().livedDays, Data().money};
    }
};

TEST_F(NightFinish, WhileFallingAsleepBackToTheEvening) {
    Data().dayTimeLeft = 20.0f;
    Frame();
    ASSERT_TRUE(night->IsActive());
    ASSERT_LT(Data().fatigue, 80.0f);
    night->Finish();
    EXPECT_FALSE(night->IsActive());
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 20.0f);
    EXPECT_FLOAT_EQ(Data().happiness, 40.0f);
    EXPECT_FLOAT_EQ(Data().fatigue, 80.0f);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
}

TEST_F(NightFinish, DuringTheNightBackToTheEvening) {
    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    for (int i = 0; i < 60; ++i) Frame();   // 3 s: about half the night
    ASSERT_GT(Data().nightProgress, 0.4f);
    ASSERT_LT(Data().fatigue, 80.0f);
    night->Finish();
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 0.01f);
    EXPECT_FLOAT_EQ(Data().fatigue, 80.0f);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
    EXPECT_EQ(Data().livedDays, 0);
    EXPECT_EQ(Data().money, 15);
    EXPECT_EQ(SleepAgain(), std::make_pair(1, 16)) << "the night slept again is the first one";
}

// Right after the day change: forward to the end of the lost morning.
TEST_F(NightFinish, AfterTheDayChangeForward) {
    RunToDayChange();
    ASSERT_EQ(Data().money, 16);
    night->Finish();
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_EQ(Data().livedDays, 1);
    EXPECT_NEAR(Data().dayTimeLeft, 42.0f, 1e-4);
    EXPECT_NEAR(Data().fatigue, 40.0f, 1e-4);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
    EXPECT_FLOAT_EQ(Data().morningTimer, 0.0f);
    EXPECT_EQ(Data().levelDaysUsed[0], 1);
    EXPECT_EQ(dayScreens.news, 0) << "finishing for a save opens no screen";
    EXPECT_EQ(SleepAgain(), std::make_pair(2, 17)) << "one lived day and one day of interest per night";
    EXPECT_EQ(Data().levelDaysUsed[0], 2);
}

// Halfway through the lost morning: forward, losing the rest of it.
TEST_F(NightFinish, DuringTheMorningForward) {
    ASSERT_TRUE(RunUntil(CPersonage::kDayMorning));
    for (int i = 0; i < 60; ++i) Frame();   // 3 s: 9 of the 18 hours
    ASSERT_EQ(Data().dayState, CPersonage::kDayMorning);
    ASSERT_NEAR(Data().morningTimer, 9.0f, 0.2f);
    night->Finish();
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_NEAR(Data().dayTimeLeft, 42.0f, 1e-3);
    EXPECT_NEAR(Data().fatigue, 40.0f, 1e-4);
    EXPECT_EQ(Data().livedDays, 1);
    EXPECT_EQ(Data().levelDaysUsed[0], 1);
    EXPECT_EQ(SleepAgain(), std::make_pair(2, 17));
}

TEST_F(NightFinish, WithoutACharacterOnlyCloses) {
    night->Start();
    g_pPersonage = nullptr;
    const SPersonageData before = Data();
    night->Finish();
    EXPECT_FALSE(night->IsActive());
    EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
}

} // namespace day_test
