// SPDX-License-Identifier: GPL-3.0-or-later
// Force, damping and speed-limit modifiers: X and Z only.
#include "ModifierTestUtil.h"

#include "Modifiers/DampingModifier.h"
#include "Modifiers/LinearGravityModifier.h"
#include "Modifiers/RadialForceModifier.h"
#include "Modifiers/RadialGravityModifier.h"
#include "Modifiers/RectangleForceModifier.h"
#include "Modifiers/SingleForceModifier.h"
#include "Modifiers/SpeedClampModifier.h"

using namespace Embervane;
using embervane_test::Loaded;
using embervane_test::LiveParticle;

namespace {


// Builds a live particle at age 0 of 1, placed at (x, 0, z), with Speed left at its default.
CParticleTexture At(float x, float z)
{
    auto p = LiveParticle(0.0f, 1.0f);
    p.Position = {x, 0, z};
    return p;
}

TEST(EmbervaneForceModifiers, RadialForceTestsOnlyXDistance)
{
    CRadialForceModifier m;
    // The push applies only while x lies strictly between −10 and 30, whatever z is: z = 900 is
    // still pushed. A pushed particle's speed becomes (100, 0, 100) with dt 0.1. Both bounds, −10
    // and 30, are outside the push.
    struct Case { float x, z; bool pushed; } cases[] = {
        {5, 900, true}, {31, 10, false}, {-9.9f, 10, true}, {30, 10, false}, {-10, 10, false}};
    for (const Case& c : cases) {
        auto p = At(c.x, c.z);
        m.Process(0.1f, &p);
        EXPECT_EQ(p.Speed, c.pushed ? qelmath::Vec3(100, 0, 100) : qelmath::Vec3()) << c.x << "," << c.z;
    }
}

TEST(EmbervaneForceModifiers, RadialGravityActsStrictlyInsideRing)
{
    CRadialGravityModifier m;
    // Distances 5 and 50 (on the bounds) and the centre: nothing.
    for (qelmath::Vec3 pos : {qelmath::Vec3(15, 0, 10), qelmath::Vec3(60, 0, 10), qelmath::Vec3(10, 0, 10)}) {
        auto p = At(pos.x, pos.z);
        m.Process(0.1f, &p);
        EXPECT_EQ(p.Speed, qelmath::Vec3()) << pos.x;
    }
    // Distance 10 along +X of the centre: k = 25, pulled towards -X.
    auto p = At(20, 10);
    m.Process(0.1f, &p);
    EXPECT_NEAR(p.Speed.x, -5.0f * 25.0f, 1e-3f);
    EXPECT_NEAR(p.Speed.z, 0.0f, 1e-6f);
    // Just inside the outer radius: k close to 1.
    auto q = At(10, 10 - 49.9f);
    m.Process(0.1f, &q);
    // At d = 49.9 the point is below the centre in z, so it is pulled towards +z. Here k = 2500 /
    // 2490.01 ≈ 1.004.
    EXPECT_NEAR(q.Speed.z, 5.0f * (2500.0f / (49.9f * 49.9f)), 1e-3f);
}

TEST(EmbervaneForceModifiers, RectangleBoundsAndStrictEdges)
{
    CRectangleForceModifier m;
    // The default rectangle spans x 0..20 and z 5..15. Every edge is excluded: points on a bound
    // keep a zero speed, while (0.1, 14.9) just inside is pushed to speed.x 100.
    EXPECT_EQ(m.Left(), 0.0f);
    EXPECT_EQ(m.Right(), 20.0f);
    EXPECT_EQ(m.Top(), 5.0f);
    EXPECT_EQ(m.Bottom(), 15.0f);
    struct Case { float x, z; bool pushed; } cases[] = {
        {10, 10, true}, {0, 10, false}, {20, 10, false}, {10, 5, false}, {10, 15, false}, {0.1f, 14.9f, true}};
    for (const Case& c : cases) {
        auto p = At(c.x, c.z);
        m.Process(0.1f, &p);
        EXPECT_EQ(p.Speed.x, c.pushed ? 100.0f : 0.0f) << c.x << "," << c.z;
    }
}

TEST(EmbervaneForceModifiers, SpeedClampLimitsPlaneSpeedOnly)
{
    CSpeedClampModifier m;
    auto p = LiveParticle(0.0f, 1.0f);
    // The plane speed is √(30² + 40²) = 50. Clamping to the default limit yields (6, 8), a scale
    // of 10 / 50 = 0.2 on x and z; y keeps 7. A limit of −10 scales by −0.2 and reverses x. A
    // plane speed of exactly 10 is left unchanged.
    p.Speed = {30, 7, 40};
    m.Process(0.02f, &p);
    EXPECT_NEAR(p.Speed.x, 6.0f, 1e-5f);
    EXPECT_EQ(p.Speed.y, 7.0f);
    EXPECT_NEAR(p.Speed.z, 8.0f, 1e-5f);
    auto flip = Loaded<CSpeedClampModifier>(R"(<MaximumSpeed Value="-10"/>)");
    auto q = LiveParticle(0.0f, 1.0f);
    q.Speed = {30, 0, 40};
    flip.Process(0.02f, &q);
    EXPECT_NEAR(q.Speed.x, -6.0f, 1e-5f);
    auto slow = LiveParticle(0.0f, 1.0f);
    slow.Speed = {6, 0, 8};
    m.Process(0.02f, &slow);
    EXPECT_EQ(slow.Speed, qelmath::Vec3(6, 0, 8));
}

TEST(EmbervaneForceModifiers, SingleForceStartsAtFullStrengthOnDiagonal)
{
    // At age 0 and dt 0.02 the speed becomes (10, 0, 10): equal x and z, no y.
    CSingleForceModifier m;
    auto p = LiveParticle(0.0f, 1.0f);
    m.Process(0.02f, &p);
    EXPECT_FLOAT_EQ(p.Speed.x, 10.0f);
    EXPECT_FLOAT_EQ(p.Speed.z, 10.0f);
    EXPECT_EQ(p.Speed.y, 0.0f);
}

TEST(EmbervaneForceModifiers, DampingWorksAgainstImpulse)
{
    // Speed changes only through Impulse: with none, (3, 0, 3) stays. With impulse (10, 10, −20),
    // x and z end at minus half their impulse components, −5 and 10, and y stays 0.
    CDampingModifier m;
    auto still = LiveParticle(0.0f, 1.0f);
    still.Speed = {3, 0, 3};
    m.Process(0.1f, &still);
    EXPECT_EQ(still.Speed, qelmath::Vec3(3, 0, 3)) << "no impulse, no change";
    auto p = LiveParticle(0.0f, 1.0f);
    p.Impulse = {10, 10, -20};
    m.Process(0.1f, &p);
    EXPECT_FLOAT_EQ(p.Speed.x, -5.0f);
    EXPECT_EQ(p.Speed.y, 0.0f);
    EXPECT_FLOAT_EQ(p.Speed.z, 10.0f);
}

TEST(EmbervaneForceModifiers, LinearGravityIgnoresY)
{
    // A gravity along y alone changes nothing, since y is ignored. The default gravity gives z −5
    // after 0.5 s.
    auto m = Loaded<CLinearGravityModifier>(R"(<Gravity X="0" Y="-9.8" Z="0"/>)");
    auto p = LiveParticle(0.0f, 1.0f);
    m.Process(0.5f, &p);
    EXPECT_EQ(p.Speed, qelmath::Vec3());
    CLinearGravityModifier d;
    d.Process(0.5f, &p);
    EXPECT_EQ(p.Speed, qelmath::Vec3(0, 0, -5));
}

TEST(EmbervaneForceModifiers, VectorKeysLoadPerAttributeAndClone)
{
    // Vector keys are read one attribute at a time and in any case, so position and x load. The
    // missing Y keeps its default of 0. The clone then carries Radius, Strength and Position.
    auto m = Loaded<CRadialForceModifier>(R"(<position x="1" Z="2"/><Force X="3" Y="4" Z="5"/><Radius Value="6"/>
                                             <Strength Value="7"/>)");
    EXPECT_EQ(m.Position, qelmath::Vec3(1, 0, 2)) << "a missing attribute keeps its default";
    EXPECT_EQ(m.Force, qelmath::Vec3(3, 4, 5));
    std::unique_ptr<CModifier> c(m.Clone());
    auto* copy = dynamic_cast<CRadialForceModifier*>(c.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Radius, 6.0f);
    EXPECT_EQ(copy->Strength, 7.0f);
    EXPECT_EQ(copy->Position, m.Position);
}

} // namespace
