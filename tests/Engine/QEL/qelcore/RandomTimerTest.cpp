// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one random generator and the frame timer's fixed step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "qelcore/Random.h"
#include "qelcore/Timer.h"

namespace {

// Seed 1 must give exactly these ten values in order, so any change to the generator's arithmetic
// fails here.
TEST(Random, SeedOneGivesTheClassicSequence) {
    qel::SRand(1);
    const int want[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int w : want) EXPECT_EQ(qel::Rand(), w);
}

TEST(Random, StaysInFifteenBitsAndCoversTheRange) {
    qel::SRand(12345);
    int low = qel::kRandMax, high = 0, topBit = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const int r = qel::Rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, qel::kRandMax);
        low = std::min(low, r);
        high = std::max(high, r);
        // Bit 14 is the top of fifteen bits; over 200000 draws it should be set near 100000 times,
        // within 4000 either way.
        topBit += (r >> 14) & 1;
    }
    EXPECT_LE(low, 5);
    EXPECT_GE(high, qel::kRandMax - 5);
    EXPECT_NEAR(topBit, draws / 2, draws / 50);
    for (int i = 0; i < 1000; ++i) {
        const float f = qel::Rand01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
}

// The unit draw is the integer draw over 32767 computed in double (the game's rule): the float
// division must round the same way for every value, both ends included.
TEST(Random, UnitDrawEqualsTheDrawOverMaxInDoubleForEveryValue) {
    // 2^20 = 1048576 draws are enough for every one of the kRandMax + 1 values to appear, as the
    // last check requires, so both ends get compared.
    const int draws = 1 << 20;
    std::vector<int> ints(draws);
    qel::SRand(4242);
    for (int& r : ints) r = qel::Rand();
    // Reseeding replays the same integers, so each unit draw is checked against the integer it
    // came from.
    qel::SRand(4242);
    std::vector<bool> seen(qel::kRandMax + 1, false);
    for (int r : ints) {
        ASSERT_EQ(qel::Rand01(), static_cast<float>(r / 32767.0)) << r;
        seen[r] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), qel::kRandMax + 1);
}

TEST(Random, SameSeedRepeatsTheSequence) {
    qel::SRand(777);
    const int a = qel::Rand(), b = qel::Rand();
    qel::SRand(777);
    EXPECT_EQ(qel::Rand(), a);
    EXPECT_EQ(qel::Rand(), b);
}

std::time_t FixedClock() { return 1262304000; }

TEST(Random, ClockCanBeReplacedForTests) {
    qel::SetClockForTests(&FixedClock);
    EXPECT_EQ(qel::Clock(), 1262304000);
    // Null puts the real clock back; it must then agree with std::time within two seconds.
    qel::SetClockForTests(nullptr);
    const std::time_t now = std::time(nullptr);
    EXPECT_LE(std::llabs(static_cast<long long>(qel::Clock() - now)), 2);
}

// The fixed step is set on the class, so it holds for every timer made afterwards until set back
// to zero.
TEST(Timer, FixedStepIsReturnedEveryFrame) {
    qelcore::CTimer::SetFixedStep(0.25f);
    qelcore::CTimer timer;
    EXPECT_EQ(timer.GetElapsedTime(), 0.25f);
    EXPECT_EQ(timer.GetElapsedTime(), 0.25f);
    // Absolute time is the sum of the steps returned: 0.25 + 0.25 = 0.5.
    EXPECT_EQ(timer.GetAbsoluteTime(), 0.5f);
    qelcore::CTimer::SetFixedStep(0.0f);
    EXPECT_EQ(qelcore::CTimer::GetFixedStep(), 0.0f);
    // With the step zero, real time is used; zeroing first keeps the next interval well below
    // 0.25.
    timer.ZeroTimer();
    const float real = timer.GetElapsedTime();
    EXPECT_GE(real, 0.0f);
    EXPECT_LT(real, 0.25f);
}

TEST(Timer, RealTimeIsMonotonic) {
    qelcore::CTimer::SetFixedStep(0.0f);
    const double a = qelcore::NowSeconds();
    const double b = qelcore::NowSeconds();
    EXPECT_GE(b, a);
}

// The environment variable is read once per process: check it in a fresh one.
TEST(TimerDeathTest, EnvironmentSetsTheFixedStep) {
    // This style runs the child as a fresh run of the test binary, so it reads QEL_FIXED_DT set
    // below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("QEL_FIXED_DT", "0.04", 1);
    // The child exits 0 only if two successive steps both equal 0.04.
    EXPECT_EXIT(
        {
            qelcore::CTimer timer;
            const bool ok = timer.GetElapsedTime() == 0.04f && timer.GetElapsedTime() == 0.04f;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("QEL_FIXED_DT");
}

} // namespace
