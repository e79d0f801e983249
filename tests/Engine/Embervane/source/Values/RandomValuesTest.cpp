// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling helpers and the value presets.
#include "EmbervaneFixture.h"

#include "Values/RandomHelpers.h"
#include "Values/VariableColor.h"
#include "Values/VariableFloat.h"
#include "Values/VariableFloat3.h"
#include "Values/VariableInt.h"
#include "Values/Vector2.h"

using namespace Embervane;

namespace {

// The seed whose next draw is the wanted value (the generator's steps are cheap).
uint32_t SeedGiving(int wanted)
{
    // Counts seeds up from 0, reseeding before each single draw, and returns the first seed whose
    // first draw equals wanted.
    for (uint32_t seed = 0;; ++seed) {
        qel::SRand(seed);
        if (qel::Rand() == wanted) return seed;
    }
}

// The draw that follows seed 77 is recorded first. After reseeding, both zero-range calls run, and
// the next draw must still be that same value, so neither call took a number.
TEST(EmbervaneRandom, ZeroBoundsReturnZeroWithoutDrawing)
{
    qel::SRand(77);
    const int expectedNext = qel::Rand();
    qel::SRand(77);
    EXPECT_EQ(RandomInt(0, 0), 0);
    EXPECT_EQ(RandomFloat(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(qel::Rand(), expectedNext) << "a zero range must not consume a number";
}

TEST(EmbervaneRandom, FloatRangeReachesBothEnds)
{
    // A draw of 0 gives the lower bound and a draw of 32767 gives the upper one, so the float
    // range includes both ends. The int range excludes its upper end.
    qel::SRand(SeedGiving(0));
    EXPECT_EQ(RandomFloat(-2.0f, 2.0f), -2.0f);
    qel::SRand(SeedGiving(32767));
    EXPECT_EQ(RandomFloat(-2.0f, 2.0f), 2.0f);
    qel::SRand(SeedGiving(32767));
    EXPECT_EQ(Random01(), 1.0f);
}

TEST(EmbervaneRandom, IntRangeExcludesUpperBound)
{
    qel::SRand(5);
    // seen[v + 3] maps -3..2 onto 0..5, and 5000 draws are enough to require each of the six
    // values at least once.
    bool seen[7] = {};
    for (int i = 0; i < 5000; ++i) {
        const int v = RandomInt(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 2) << "the upper bound is never reached";
        seen[v + 3] = true;
    }
    for (int v = -3; v <= 2; ++v) EXPECT_TRUE(seen[v + 3]) << v;
}

TEST(EmbervaneRandom, NegativeVariationShiftsUpward)
{
    // (-w, w) with w = -2: |w| .. 3|w| - 1.
    qel::SRand(9);
    for (int i = 0; i < 2000; ++i) {
        // Here a = 2 and b = -2, so w = -2 and every result must lie in 2..5.
        const int v = RandomInt(2, -2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
    }
}

TEST(EmbervaneRandom, BoundsAsWideAsTheIntRangeStayDefined)
{
    qel::SRand(11);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Each case is {a, b, lowest, highest}. For the first two, b - a exceeds int, and the results
    // still stay within a + 32767. Reversed extremes collapse to hi. {hi - 3, hi} gives hi - 3..hi
    // - 1, so the upper bound is still excluded.
    const struct { int a, b, min, max; } cases[] = {
        {-5, hi, -5, -5 + 32767}, {lo, hi, lo, lo + 32767}, {hi, lo, hi, hi}, {hi - 3, hi, hi - 3, hi - 1},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 500; ++i) {
            const int v = RandomInt(c.a, c.b);
            ASSERT_GE(v, c.min) << c.a << " " << c.b;
            ASSERT_LE(v, c.max) << c.a << " " << c.b;
        }
}

TEST(EmbervaneRandom, EqualNonZeroBoundsDoNotDivideByZero)
{
    // No seed is set, because equal bounds must return the bound whatever state the generator is
    // in.
    EXPECT_EQ(RandomInt(4, 4), 4);
}

TEST(EmbervaneRandom, BoolFollowsParityOfDraw)
{
    // 32767 is odd and gives true. 32766 is even and gives false.
    qel::SRand(SeedGiving(32767));
    EXPECT_TRUE(RandomBool());
    qel::SRand(SeedGiving(32766));
    EXPECT_FALSE(RandomBool());
}

TEST(EmbervaneRandom, SeedComesFromInjectedClock)
{
    // RandomSeed seeds from the injected clock, so reseeding by hand with that clock's value must
    // repeat the same first draw.
    qel::SetClockForTests(&embervane_test::FixedClock);
    RandomSeed();
    const int a = qel::Rand();
    qel::SRand(static_cast<uint32_t>(embervane_test::FixedClock()));
    EXPECT_EQ(qel::Rand(), a);
    // The clock is cleared after the check so later tests do not run with the fixed one.
    qel::SetClockForTests(nullptr);
}

TEST(EmbervaneValues, PresetsHoldTheirPairs)
{
    EXPECT_EQ(CVariableFloat::Three.Value, 3.0f);
    EXPECT_EQ(CVariableFloat::Three.Variation, 0.0f);
    EXPECT_EQ(CVariableFloat::One.Value, 1.0f);
    EXPECT_EQ(CVariableInt::One.Value, 1);
    EXPECT_EQ(CVariableFloat3::One.Value, qelmath::Vec3(1, 1, 1));
    EXPECT_EQ(CVariableFloat3::One.Variation, qelmath::Vec3(0, 0, 0));
    // A colour preset's variation of Black means it has zero spread around its value.
    EXPECT_EQ(CVariableColor::One.Value, CColorFloat3::White);
    EXPECT_EQ(CVariableColor::One.Variation, CColorFloat3::Black);
    EXPECT_EQ(CVariableColor::Zero.Value, CColorFloat3::Black);
}

TEST(EmbervaneValues, ZeroVariationSamplesPlainValue)
{
    // As with zero bounds, a zero variation must return the plain value without consuming a draw.
    qel::SRand(3);
    const int next = qel::Rand();
    qel::SRand(3);
    EXPECT_EQ(CVariableFloat(2.5f, 0.0f).Sample(), 2.5f);
    EXPECT_EQ(CVariableInt(7, 0).Sample(), 7);
    EXPECT_EQ(qel::Rand(), next);
}

TEST(EmbervaneValues, SamplesStayWithinVariation)
{
    qel::SRand(11);
    // The variation is a separate bound for each component: x within 10 ± 1, y within 20 ± 2, z
    // within 30 ± 3.
    const CVariableFloat3 v({10, 20, 30}, {1, 2, 3});
    for (int i = 0; i < 500; ++i) {
        const qelmath::Vec3 s = v.Sample();
        ASSERT_LE(std::fabs(s.x - 10), 1.0f);
        ASSERT_LE(std::fabs(s.y - 20), 2.0f);
        ASSERT_LE(std::fabs(s.z - 30), 3.0f);
    }
}

TEST(EmbervaneValues, Vector2ComparesExactly)
{
    const Vector2 a(0.5f, 1.0f);
    const Vector2 b(&a);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // nextafter(1, 2) is the next float above 1.0, so a difference of one ulp must already make
    // the vectors unequal.
    EXPECT_TRUE(a != Vector2(0.5f, std::nextafter(1.0f, 2.0f)));
}

} // namespace
