// SPDX-License-Identifier: GPL-3.0-or-later
// Colour and opacity modifiers.
#include "ModifierTestUtil.h"

#include "Modifiers/ColorInterpolatorModifier.h"
#include "Modifiers/ColorMergeModifier.h"
#include "Modifiers/ColorModifier.h"
#include "Modifiers/ColorSplineModifier.h"
#include "Modifiers/OpacityInterpolatorModifier.h"
#include "Modifiers/OpacityModifier.h"
#include "Modifiers/OpacityOscillatorModifier.h"
#include "Modifiers/OpacitySplineModifier.h"

using namespace Embervane;
using embervane_test::Loaded;
using embervane_test::LiveParticle;

namespace {

// Blends are computed in float, so each channel is compared within 1e-5 rather than exactly.
void ExpectColor(const CColorFloat3& c, float r, float g, float b)
{
    EXPECT_NEAR(c.Red, r, 1e-5f);
    EXPECT_NEAR(c.Green, g, 1e-5f);
    EXPECT_NEAR(c.Blue, b, 1e-5f);
}

TEST(EmbervaneColorModifiers, StraightBlendReachesHalfGreyAtHalfLife)
{
    // At age 1 of 2 the life fraction is 0.5 and every channel is 0.5. At age 0 the colour is
    // black. Both fit a default blend from black to white.
    CColorModifier m;
    auto p = LiveParticle(1.0f, 2.0f);
    m.Process(0.02f, &p);
    ExpectColor(p.Color, 0.5f, 0.5f, 0.5f);
    auto q = LiveParticle(0.0f, 2.0f);
    m.Process(0.02f, &q);
    ExpectColor(q.Color, 0, 0, 0);
}

TEST(EmbervaneColorModifiers, InterpolatorLegsFollowMiddlePosition)
{
    // First leg, middle 0.5, age 0.25: 0.25 / 0.5 = 0.5 of the way from black to white. Second
    // leg, age 0.75: (0.75 − 0.5) / (1.000001 − 0.5) ≈ 0.5 back towards black. With middle 1, age
    // 0.9 gives 0.9. With middle 0 the particle starts on the second leg, at the middle colour,
    // white.
    struct Case { float middle, age; float expectedRed; } cases[] = {
        {0.5f, 0.25f, 0.5f},    // first leg: black to white
        {0.5f, 0.75f, 0.5f},    // second leg: white to black (end at 1.000001)
        {1.0f, 0.9f, 0.9f},     // whole life on the first leg: Final never reached
        {0.0f, 0.0f, 1.0f},     // only the second leg runs, from Middle
    };
    for (const Case& c : cases) {
        CColorInterpolatorModifier m;
        m.MiddlePosition = c.middle;
        auto p = LiveParticle(c.age, 1.0f);
        m.Process(0.01f, &p);
        EXPECT_NEAR(p.Color.Red, c.expectedRed, 1e-5f) << c.middle << " " << c.age;
    }
}

TEST(EmbervaneColorModifiers, SecondLegUsesSinglePrecisionEnd)
{
    // The second leg ends at the float 1.000001, not at 1, so at life 1 red stops just above 0.
    // The expected value uses the same single-precision expression, so EXPECT_EQ can compare
    // exactly. A dt of 0 still paints the colour.
    CColorInterpolatorModifier m;
    m.MiddlePosition = 0.5f;
    auto p = LiveParticle(1.0f, 1.0f);
    m.Process(0.0f, &p);
    // (1 - 0.5) / (1.000001f - 0.5): a hair below reaching black.
    const float expected = 1.0f + (0.5f / (1.000001f - 0.5f)) * (0.0f - 1.0f);
    EXPECT_EQ(p.Color.Red, expected);
    EXPECT_GT(p.Color.Red, 0.0f);
}

TEST(EmbervaneColorModifiers, MergeMovesTowardsMergeColorByAge)
{
    // The merge weight grows with age: 0 at age 0 and 0.7 at age 10. Worked example: red 0 + 0.7 ·
    // (1 − 0) = 0.7, and green 1 + 0.7 · (0 − 1) = 0.3.
    CColorMergeModifier m;
    m.MergeColor = CColorFloat3(1, 0, 0);
    auto young = LiveParticle(0.0f, 100.0f);
    young.Color = CColorFloat3(0.2f, 0.4f, 0.6f);
    m.Process(0.02f, &young);
    ExpectColor(young.Color, 0.2f, 0.4f, 0.6f);
    auto old = LiveParticle(10.0f, 100.0f);
    old.Color = CColorFloat3(0, 1, 0);
    m.Process(0.02f, &old);
    ExpectColor(old.Color, 0.7f, 0.3f, 0.0f);
}

TEST(EmbervaneColorModifiers, MergeKeepsUnclampedArithmetic)
{
    // Past ~14 s the weight exceeds 1 and the colour overshoots: kept on purpose.
    CColorMergeModifier m;
    m.MergeColor = CColorFloat3(1, 1, 1);
    // At age 20 the weight is 20 · 0.07 = 1.4, so red moves from 0 to 1.4, past the merge colour.
    auto p = LiveParticle(20.0f, 100.0f);
    p.Color = CColorFloat3(0, 0, 0);
    m.Process(0.02f, &p);
    EXPECT_NEAR(p.Color.Red, 20.0f * 0.07f, 1e-5f);
}

TEST(EmbervaneColorModifiers, SplineDefaultsPaintFixedColour)
{
    // With no file loaded, the default curves give (0.2, 0.4, 0.6) at life 0.3.
    CColorSplineModifier m;
    auto p = LiveParticle(0.3f, 1.0f);
    m.Process(0.02f, &p);
    ExpectColor(p.Color, 0.2f, 0.4f, 0.6f);
}

TEST(EmbervaneColorModifiers, SplineActsOnlyWithThreeCurves)
{
    // Two curves or four curves leave the colour alone. Only a set of exactly three curves, read
    // as red, green and blue, paints the particle.
    const char* two = R"(<SplinesColor><Spline><Point X="0" Y="1"/></Spline><Spline/></SplinesColor>)";
    const char* four = R"(<SplinesColor><Spline/><Spline/><Spline/><Spline/></SplinesColor>)";
    for (const char* body : {two, four}) {
        auto m = Loaded<CColorSplineModifier>(body);
        auto p = LiveParticle(0.5f, 1.0f);
        p.Color = CColorFloat3(0.1f, 0.2f, 0.3f);
        m.Process(0.02f, &p);
        ExpectColor(p.Color, 0.1f, 0.2f, 0.3f);
    }
}

TEST(EmbervaneColorModifiers, SplineContainersAddUpAndEmptyCurveZeroes)
{
    // Each matching container, in either case, appends its curves: one plus two gives three. At
    // life 0.25 red samples the rising curve to 0.25 and green holds its single 0.5. Blue has no
    // points and yields 0, overwriting 0.9.
    auto m = Loaded<CColorSplineModifier>(
        R"(<SplinesColor><Spline><Point X="0" Y="0"/><Point X="1" Y="1"/></Spline></SplinesColor>
           <splinescolor><Spline><Point X="0" Y="0.5"/></Spline><Spline/></splinescolor>)");
    ASSERT_EQ(m.Curves.size(), 3u);
    auto p = LiveParticle(0.25f, 1.0f);
    p.Color = CColorFloat3(0.9f, 0.9f, 0.9f);
    m.Process(0.02f, &p);
    ExpectColor(p.Color, 0.25f, 0.5f, 0.0f);
}

TEST(EmbervaneOpacityModifiers, StraightFadeForcesZeroChannel)
{
    // At half life the normal opacity is 0.5, which fits a fade from 1 to 0. The overlay value 0.8
    // does not survive the call.
    COpacityModifier m;
    auto p = LiveParticle(0.5f, 1.0f);
    p.OpacityOverlay = 0.8f;
    m.Process(0.02f, &p);
    EXPECT_FLOAT_EQ(p.OpacityNormal, 0.5f);
    EXPECT_EQ(p.OpacityOverlay, 0.0f) << "an all-zero channel is forced to 0";
}

TEST(EmbervaneOpacityModifiers, LoadClampsToUnitRange)
{
    // Opacity settings are clamped into 0..1 at load: 1.5 becomes 1 and −0.5 becomes 0. The
    // oscillator's Frequency keeps −2.
    auto m = Loaded<COpacityModifier>(R"(<InitialOpacity Value="1.5"/><UltimateOpacity Value="-0.5"/>)");
    EXPECT_EQ(m.InitialOpacity, 1.0f);
    EXPECT_EQ(m.UltimateOpacity, 0.0f);
    auto o = Loaded<COpacityOscillatorModifier>(R"(<MaximumOpacity Value="1.5"/><Frequency Value="-2"/>)");
    EXPECT_EQ(o.MaximumOpacity, 1.0f);
    EXPECT_EQ(o.Frequency, -2.0f) << "frequencies are not clamped";
}

TEST(EmbervaneOpacityModifiers, InterpolatorLeavesAllZeroChannelAlone)
{
    // With curve 1 → 0 → 1, life 0.25 gives 1 + (0.25 / 0.5) · (0 − 1) = 0.5, which fits a first
    // leg ending at life 0.5. Unlike the straight fade, this modifier leaves the overlay at its
    // 0.7.
    auto m = Loaded<COpacityInterpolatorModifier>(
        R"(<InitialOpacity Value="1"/><MiddleOpacity Value="0"/><FinalOpacity Value="1"/>)");
    auto p = LiveParticle(0.25f, 1.0f);
    p.OpacityOverlay = 0.7f;
    m.Process(0.02f, &p);
    EXPECT_FLOAT_EQ(p.OpacityNormal, 0.5f);
    EXPECT_EQ(p.OpacityOverlay, 0.7f);
}

TEST(EmbervaneOpacityModifiers, OscillatorSwingsWithFactorThree)
{
    // Each case is one point on the swing. At age π/30 the phase has made a quarter turn and the
    // opacity peaks at 1. At 3π/30 it bottoms at 0. At 2π/15 a full period ends back at 0.5. The
    // overlay is forced to 0 in every case.
    COpacityOscillatorModifier m;
    struct Case { float age, expected; } cases[] = {
        {0.0f, 0.5f},                                  // starts mid-range, rising
        {3.14159265f / 30.0f, 1.0f},                   // quarter period of 2 pi / 15
        {3.0f * 3.14159265f / 30.0f, 0.0f},            // three quarters
        {2.0f * 3.14159265f / 15.0f, 0.5f},            // one period, about 0.419 s
    };
    for (const Case& c : cases) {
        auto p = LiveParticle(c.age, 10.0f);
        p.OpacityOverlay = 0.9f;
        m.Process(0.02f, &p);
        EXPECT_NEAR(p.OpacityNormal, c.expected, 1e-5f) << c.age;
        EXPECT_EQ(p.OpacityOverlay, 0.0f);
    }
}

TEST(EmbervaneOpacityModifiers, SplineDefaultFadesAndOverlayIsZeroed)
{
    // The default normal curve gives 0.75 at life 0.25, which fits a fade from 1 to 0.
    COpacitySplineModifier m;
    auto p = LiveParticle(0.25f, 1.0f);
    p.OpacityOverlay = 0.6f;
    m.Process(0.02f, &p);
    EXPECT_FLOAT_EQ(p.OpacityNormal, 0.75f);
    EXPECT_EQ(p.OpacityOverlay, 0.0f) << "the default overlay curve has no points";
}

TEST(EmbervaneOpacityModifiers, SplineFromFileKeepsMissingChannel)
{
    // A loaded modifier with only a SplineOpacity container has no overlay curve at all. That
    // differs from the default, whose overlay curve exists but is empty and zeroes the channel.
    // The normal curve gives 0.5 at life 0.5.
    auto m = Loaded<COpacitySplineModifier>(
        R"(<SplineOpacity><Spline><Point X="0" Y="0"/><Point X="1" Y="1"/></Spline></SplineOpacity>)");
    auto p = LiveParticle(0.5f, 1.0f);
    p.OpacityOverlay = 0.6f;
    m.Process(0.02f, &p);
    EXPECT_FLOAT_EQ(p.OpacityNormal, 0.5f);
    EXPECT_EQ(p.OpacityOverlay, 0.6f) << "no overlay curve: unchanged";
}

TEST(EmbervaneOpacityModifiers, OverlaySplineValuesAreNotClamped)
{
    // The overlay curve's single point is flat at 2, and the sample is written through without
    // clamping. No normal curve is loaded, so OpacityNormal keeps 0.4.
    auto m = Loaded<COpacitySplineModifier>(
        R"(<SplineOpacityOverlay><Spline><Point X="0" Y="2"/></Spline></SplineOpacityOverlay>)");
    auto p = LiveParticle(0.5f, 1.0f);
    p.OpacityNormal = 0.4f;
    m.Process(0.02f, &p);
    EXPECT_EQ(p.OpacityOverlay, 2.0f);
    EXPECT_EQ(p.OpacityNormal, 0.4f);
}

TEST(EmbervaneOpacityModifiers, ClonesCopyCurvesByValue)
{
    auto m = Loaded<COpacitySplineModifier>(
        R"(<SplineOpacity><Spline><Point X="0" Y="0.3"/></Spline></SplineOpacity>)");
    // The clone is taken first. The source curve is then edited to 0.9, yet the clone still
    // samples 0.3, so it holds its own copy of the points.
    std::unique_ptr<CModifier> clone(m.Clone());
    m.NormalCurves[0][0].y = 0.9f;
    auto p = LiveParticle(0.5f, 1.0f);
    clone->Process(0.02f, &p);
    EXPECT_FLOAT_EQ(p.OpacityNormal, 0.3f);
}

} // namespace
