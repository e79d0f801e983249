// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions and sums of numbers that come from files stay defined for any input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qelmath/Saturate.h"

namespace {

using qelmath::SaturateToInt;
using qelmath::SaturatingAdd;

// The int32 ends that every out-of-range or infinite input is expected to land on.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Inside the range values are cut toward zero, so 2.9 gives 2 and -2.9 gives -2; 2147483520 is
// exact in a double and passes through unchanged, while NaN maps to 0.
TEST(Saturate, FloatToIntTruncatesInsideAndStopsAtTheEnds) {
    const struct { double in; int32_t out; } cases[] = {
        {0.0, 0},          {2.9, 2},           {-2.9, -2},        {2147483520.0, 2147483520},
        {3.0e9, kMax},     {-3.0e9, kMin},     {1.0e300, kMax},   {HUGE_VAL, kMax},
        {-HUGE_VAL, kMin}, {NAN, 0},           {2147483647.0, kMax}, {-2147483648.0, kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturateToInt(c.in), c.out) << c.in;
}

TEST(Saturate, SumsStopAtTheEndsOfTheRange) {
    // The second operand is 64-bit, so the sum is formed across the wider range: kMax plus kMin is
    // exactly -1, while INT64_MAX added to 0 stops at kMax.
    const struct { int32_t a; int64_t b; int32_t sum; } cases[] = {
        {1, 2, 3},           {kMax, 1, kMax},     {kMin, -1, kMin},    {kMax, kMin, -1},
        {0, INT64_MAX, kMax}, {-5, INT64_MIN, kMin}, {kMax - 10, 5, kMax - 5},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Saturate, ClampFiniteKeepsInsideValuesAndTakesFallbackForNaN) {
    EXPECT_EQ(qelmath::ClampFinite(0.5f, 0.0f, 1.0f, 9.0f), 0.5f);
    // Infinities clamp to the nearer bound, but NaN takes the fallback 9 even though 9 lies
    // outside 0..1.
    EXPECT_EQ(qelmath::ClampFinite(INFINITY, 0.0f, 1.0f, 9.0f), 1.0f);
    EXPECT_EQ(qelmath::ClampFinite(-INFINITY, 0.0f, 1.0f, 9.0f), 0.0f);
    EXPECT_EQ(qelmath::ClampFinite(NAN, 0.0f, 1.0f, 9.0f), 9.0f);
}

} // namespace
