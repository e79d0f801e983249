// SPDX-License-Identifier: GPL-3.0-or-later
// Scale and rotation modifiers.
#include "ModifierTestUtil.h"

#include "Modifiers/RotationModifier.h"
#include "Modifiers/RotationRateModifier.h"
#include "Modifiers/ScaleFullSplineModifier.h"
#include "Modifiers/ScaleInterpolatorModifier.h"
#include "Modifiers/ScaleMergeModifier.h"
#include "Modifiers/ScaleModifier.h"
#include "Modifiers/ScaleOscillatorModifier.h"
#include "Modifiers/ScaleSeparateSplineModifier.h"
#include "Modifiers/TrajectoryRotationModifier.h"
#include "Modifiers/ModifierCollection.h"

using namespace Embervane;
using embervane_test::Loaded;
using embervane_test::LiveParticle;
using embervane_test::RunChain;

namespace {

// Angles are built from this float π, so expectations round the same way as the float arithmetic
// under test.
const float kPi = 3.14159265f;

TEST(EmbervaneScaleModifiers, ScaleIsRelativeToReleaseScale)
{
    // At half life the x and z axes become half the release scale, 2 → 1 and 3 → 1.5. The y axis
    // keeps 1.
    CScaleModifier m;
    auto p = LiveParticle(0.5f, 1.0f);
    p.ReleaseScale = {2, 1, 3};
    p.Scale = {2, 1, 3};
    m.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(1, 1, 1.5f));
}

TEST(EmbervaneScaleModifiers, InterpolatorIsAbsolute)
{
    // The result ignores the release scale of 4: x and z go 1 → 0.5 → 0 by age 0, 0.25 and 0.5. y
    // keeps 7.
    CScaleInterpolatorModifier m;
    struct Case { float age, expected; } cases[] = {{0.0f, 1.0f}, {0.25f, 0.5f}, {0.5f, 0.0f}};
    for (const Case& c : cases) {
        auto p = LiveParticle(c.age, 1.0f);
        p.Scale = p.ReleaseScale = {4, 7, 4};
        m.Process(0.02f, &p);
        EXPECT_NEAR(p.Scale.x, c.expected, 1e-5f);
        EXPECT_NEAR(p.Scale.z, c.expected, 1e-5f);
        EXPECT_EQ(p.Scale.y, 7.0f);
    }
}

TEST(EmbervaneScaleModifiers, OscillatorHasNoZeroTest)
{
    // With minimum and maximum both 0, x and z still get written, to 0. y keeps 3. The default
    // oscillator reaches x = 1 at age π/30.
    auto m = Loaded<CScaleOscillatorModifier>(R"(<MinimumScale Value="0"/><MaximumScale Value="0"/>)");
    auto p = LiveParticle(0.1f, 1.0f);
    p.Scale = {3, 3, 3};
    m.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(0, 3, 0));
    CScaleOscillatorModifier d;
    auto q = LiveParticle(kPi / 30.0f, 1.0f);
    d.Process(0.02f, &q);
    EXPECT_NEAR(q.Scale.x, 1.0f, 1e-5f);
}

TEST(EmbervaneScaleModifiers, MergePullsAllAxesByAge)
{
    // At age 10 the weight is 0.5 towards 0.3. That is why z, already at 0.3, stays put. x: 2 +
    // 0.5 · (0.3 − 2) = 1.15. y: 1 + 0.5 · (0.3 − 1) = 0.65. At age 0 the weight is 0.
    CScaleMergeModifier m;
    auto young = LiveParticle(0.0f, 100.0f);
    young.Scale = {2, 2, 2};
    m.Process(0.02f, &young);
    EXPECT_EQ(young.Scale, qelmath::Vec3(2, 2, 2));
    auto old = LiveParticle(10.0f, 100.0f);
    old.Scale = {2, 1, 0.3f};
    m.Process(0.02f, &old);
    EXPECT_NEAR(old.Scale.x, 1.15f, 1e-5f);
    EXPECT_NEAR(old.Scale.y, 0.65f, 1e-5f);
    EXPECT_NEAR(old.Scale.z, 0.3f, 1e-5f);
}

TEST(EmbervaneScaleModifiers, FullSplineFlattensY)
{
    // At life 0.25 the default curve gives 0.75 on x and z. y is set to 0, not kept.
    CScaleFullSplineModifier m;
    auto p = LiveParticle(0.25f, 1.0f);
    m.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(0.75f, 0.0f, 0.75f));
}

TEST(EmbervaneScaleModifiers, FullSplineWithEmptyFirstCurveKeepsScale)
{
    // A single empty curve leaves the scale untouched. No container at all leaves Curves empty,
    // and Process again changes nothing.
    auto m = Loaded<CScaleFullSplineModifier>(R"(<ScaleFullSpline><Spline/></ScaleFullSpline>)");
    ASSERT_EQ(m.Curves.size(), 1u);
    auto p = LiveParticle(0.25f, 1.0f);
    p.Scale = {2, 3, 4};
    m.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(2, 3, 4));
    auto none = Loaded<CScaleFullSplineModifier>("");
    EXPECT_TRUE(none.Curves.empty());
    none.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(2, 3, 4));
}

TEST(EmbervaneScaleModifiers, SeparateSplineNeedsExactlyTwoCurves)
{
    // Only exactly two curves act. Three default curves and one loaded curve both leave the scale
    // alone. With two, x samples 0.5 at life 0.5 and z gets 1 from the empty curve; y keeps 2.
    CScaleSeparateSplineModifier defaults;
    auto p = LiveParticle(0.5f, 1.0f);
    p.Scale = {2, 2, 2};
    defaults.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(2, 2, 2)) << "three default curves: nothing";
    auto one = Loaded<CScaleSeparateSplineModifier>(R"(<SplinesSeparateScale><Spline/></SplinesSeparateScale>)");
    one.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(2, 2, 2));
    auto two = Loaded<CScaleSeparateSplineModifier>(
        R"(<SplinesSeparateScale><Spline><Point X="0" Y="0"/><Point X="1" Y="1"/></Spline><Spline/></SplinesSeparateScale>)");
    two.Process(0.02f, &p);
    EXPECT_EQ(p.Scale, qelmath::Vec3(0.5f, 2, 1.0f)) << "an empty curve gives 1";
}

TEST(EmbervaneRotationModifiers, RotationAddsRateTimesDt)
{
    // 0.3 + 2 · 0.05 = 0.4.
    auto m = Loaded<CRotationModifier>(R"(<RotationRate Value="2"/>)");
    auto p = LiveParticle(0.0f, 1.0f);
    p.Rotation = 0.3f;
    m.Process(0.05f, &p);
    EXPECT_FLOAT_EQ(p.Rotation, 0.4f);
}

TEST(EmbervaneRotationModifiers, RateModifierSetsAngleOutright)
{
    // The angle 0.25 equals the life fraction 0.5 / 2. The earlier 5 is discarded, not added to.
    CRotationRateModifier m;
    auto p = LiveParticle(0.5f, 2.0f);
    p.Rotation = 5.0f;
    m.Process(0.05f, &p);
    EXPECT_FLOAT_EQ(p.Rotation, 0.25f);
}

TEST(EmbervaneRotationModifiers, TrajectoryPointsAlongMotionWrappedOnce)
{
    // Each expected angle is atan2(speed.z, speed.x) plus the offset. When the sum leaves the
    // range of ±π, one 2π is added or taken away. Worked example: offset 10 with +x motion gives
    // 10 − 2π ≈ 3.72, still above π, because the wrap happens only once.
    struct Case { float offset; qelmath::Vec3 speed; float expected; } cases[] = {
        {0.0f, {0, 0, 0}, 0.0f},
        {0.7f, {0, 0, 0}, 0.7f},                   // at rest: the offset alone
        {0.0f, {0, 0, 5}, kPi / 2},                // towards +Z
        {0.0f, {-5, 0, 0}, 3.14159274f},           // towards -X: pi, below the bound
        {1.0f, {-5, 0, 0}, (3.14159274f + 1.0f) - 6.283185f},
        {-1.0f, {-5, 0, -0.0001f}, (-3.14157271f - 1.0f) + 6.283185f},
        {10.0f, {1, 0, 0}, 10.0f - 6.283185f},     // one wrap only: still above pi
    };
    for (const Case& c : cases) {
        CTrajectoryRotationModifier m;
        m.RotationOffset = c.offset;
        auto p = LiveParticle(0.0f, 1.0f);
        p.Speed = c.speed;
        m.Process(0.02f, &p);
        EXPECT_NEAR(p.Rotation, c.expected, 1e-4f) << c.offset << " " << c.speed.x << "," << c.speed.z;
    }
}

TEST(EmbervaneRotationModifiers, RotationAfterTrajectoryAddsItsTurn)
{
    // The trajectory modifier sets π/2 from motion along +z. The rotation modifier then adds 2 ·
    // 0.05 = 0.1, so the order in the chain matters.
    ModifierCollection chain;
    auto* t = new CTrajectoryRotationModifier();
    t->RotationOffset = 0.0f;
    auto* r = new CRotationModifier();
    r->RotationRate = 2.0f;
    chain.Add(t);
    chain.Add(r);
    auto p = LiveParticle(0.0f, 1.0f);
    p.Speed = {0, 0, 1};
    RunChain(chain, 0.05f, p);
    EXPECT_NEAR(p.Rotation, kPi / 2 + 0.1f, 1e-5f);
}

} // namespace
