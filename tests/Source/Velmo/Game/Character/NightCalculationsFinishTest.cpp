// SPDX-License-Identifier: GPL-3.0-or-later
// Ending a night early, as a save does: a night still before the new day goes
// back to the evening; once the new day has begun it goes forward, so the
// day's events (lived days, bank interest, level days) are applied once only.
// Every night starts from Ann's save deep in level 20 (tired, unhappy, a
// deposit paying hundreds a day), with SLEEP pressed in her home; what a
// night does is read off the same nights slept through to the morning.
#include "NightFixture.h"

#include "FakeGameFlow.h"
#include "VelmoCheats.h"
#include "VelmoRegistry.h"

namespace day_test {

namespace {

// Where a night slept through leaves her, once she is up.
struct SNightEnd {
    int livedDays = 0;
    int money = 0;
    int levelDays = 0;   // days used of her level
    float dayTimeLeft = 0.0f;   // as the lost morning ends (its last frame may take a little more)
    float fatigue = 0.0f;
};

} // namespace

class NightFinish : public NightTest {
protected:
    static constexpr const char* kSave = "playthrough/level20-day237.vlm";

    // One and two nights slept through from her save, then her save again and SLEEP pressed.
    void SetUp() override {
        NightTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PlaySave(kSave));
        saved = Data();
        ASSERT_NO_FATAL_FAILURE(oneNight = SleepThrough());
        ASSERT_NO_FATAL_FAILURE(twoNights = SleepThrough());
        ASSERT_GT(oneNight.money, saved.money) << "her deposit pays every day";
        ASSERT_GT(twoNights.money, oneNight.money);
        ASSERT_LT(oneNight.dayTimeLeft, saved.dayLength) << "her night costs her a morning";
        ASSERT_NO_FATAL_FAILURE(PlaySave(kSave));
        ASSERT_NO_FATAL_FAILURE(SleepFromHome());
        ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
    }
    SNightEnd End() {
        return {Data().livedDays, Data().money, Data().levelDaysUsed[Data().level], Data().dayTimeLeft,
                Data().fatigue};
    }
    // SLEEP in her home and frames until she is up again.
    SNightEnd SleepThrough() {
        SleepFromHome();
        EXPECT_EQ(Data().dayState, CPersonage::kDayFallingAsleep) << "SLEEP took her to bed";
        EXPECT_TRUE(RunUntil(CPersonage::kDayNight));
        EXPECT_TRUE(RunUntil(CPersonage::kDayMorning));
        const float up = Data().dayTimeLeft - Data().morningTimer;
        EXPECT_TRUE(RunUntil(CPersonage::kDayIdle));
        SNightEnd end = End();
        end.dayTimeLeft = up;
        return end;
    }
    // Frames until the new day has begun (the character's part of the frame
    // only, so the night screen has not yet moved the day on).
    void RunToDayChange() {
        ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
        for (int i = 0; i < 400 && Data().livedDays == saved.livedDays; ++i) {
            personage->Update(0.05f, nullptr);
            if (Data().livedDays == saved.livedDays) night->Update(0.05f);
        }
        ASSERT_EQ(Data().livedDays, saved.livedDays + 1);
        ASSERT_EQ(Data().dayState, CPersonage::kDayNight);
        ASSERT_FLOAT_EQ(Data().nightProgress, 0.0f);
    }
    // Finished forward: she is up where the night slept through left her.
    void ExpectUpAsAfter(const SNightEnd& end) {
        EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
        EXPECT_EQ(Data().livedDays, end.livedDays);
        EXPECT_EQ(Data().money, end.money);
        EXPECT_EQ(Data().levelDaysUsed[Data().level], end.levelDays);
        EXPECT_NEAR(Data().dayTimeLeft, end.dayTimeLeft, 1e-3);
        EXPECT_NEAR(Data().fatigue, end.fatigue, 0.01);   // the frames' sums against one step
        EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
        EXPECT_FLOAT_EQ(Data().morningTimer, 0.0f);
    }
    // Finished back: her evening as it was when she pressed SLEEP.
    void ExpectBackInTheEvening() {
        EXPECT_FALSE(night->IsActive());
        EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, saved.dayTimeLeft);
        EXPECT_FLOAT_EQ(Data().happiness, saved.happiness);
        EXPECT_FLOAT_EQ(Data().fatigue, saved.fatigue);
        EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
        EXPECT_EQ(Data().livedDays, saved.livedDays);
        EXPECT_EQ(Data().money, saved.money);
    }

    SPersonageData saved{};
    SNightEnd oneNight, twoNights;
};

TEST_F(NightFinish, WhileFallingAsleepBackToTheEvening) {
    Frame();
    ASSERT_TRUE(night->IsActive());
    ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
    ASSERT_LT(Data().fatigue, saved.fatigue);
    night->Finish();
    ExpectBackInTheEvening();
}

TEST_F(NightFinish, DuringTheNightBackToTheEvening) {
    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    for (int i = 0; i < 60; ++i) Frame();   // 3 s: about half the night
    ASSERT_GT(Data().nightProgress, 0.4f);
    ASSERT_LT(Data().fatigue, saved.fatigue);
    night->Finish();
    ExpectBackInTheEvening();
    const SNightEnd again = SleepThrough();
    EXPECT_EQ(again.livedDays, oneNight.livedDays) << "the night slept again is the first one";
    EXPECT_EQ(again.money, oneNight.money);
}

// The console's "happiness" in the middle of the night fills the need; a save then takes her back to
// the evening, the Happiness she went to bed with included.
TEST_F(NightFinish, TheConsolesHappinessInTheNightGoesBackWithTheEvening) {
    ASSERT_LT(saved.happiness, 100.0f);
    if (g_CheatCommands.empty()) CVelmo::InitCheatCommands();
    rwtest::CFakeGameFlow flow;
    ASSERT_TRUE(flow.ReadCheatConfig());
    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_EQ(Data().livedDays, saved.livedDays);
    ASSERT_EQ(CVelmo::RunCheatKeyword(L"happiness"), kCheatHappiness);
    ASSERT_FLOAT_EQ(Data().happiness, 100.0f);
    night->Finish();
    ExpectBackInTheEvening();
}

// Right after the day change: forward to the end of the lost morning.
TEST_F(NightFinish, AfterTheDayChangeForward) {
    RunToDayChange();
    ASSERT_EQ(Data().money, oneNight.money) << "the day's interest, paid at the change";
    night->Finish();
    ExpectUpAsAfter(oneNight);
    EXPECT_EQ(dayScreens.news, 0) << "finishing for a save opens no screen";
    const SNightEnd next = SleepThrough();
    EXPECT_EQ(next.livedDays, twoNights.livedDays) << "one lived day and one day of interest per night";
    EXPECT_EQ(next.money, twoNights.money);
    EXPECT_EQ(next.levelDays, twoNights.levelDays);
}

// Partway through the lost morning: forward, losing the rest of it.
TEST_F(NightFinish, DuringTheMorningForward) {
    ASSERT_TRUE(RunUntil(CPersonage::kDayMorning));
    const float morning = Data().morningTimer;
    for (int i = 0; i < 20; ++i) Frame();   // 1 s: 3 of its hours
    ASSERT_EQ(Data().dayState, CPersonage::kDayMorning);
    ASSERT_NEAR(Data().morningTimer, morning - 3.0f, 0.2f);
    night->Finish();
    ExpectUpAsAfter(oneNight);
    const SNightEnd next = SleepThrough();
    EXPECT_EQ(next.livedDays, twoNights.livedDays);
    EXPECT_EQ(next.money, twoNights.money);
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
