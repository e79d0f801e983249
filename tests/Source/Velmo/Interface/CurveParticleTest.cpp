// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarFixture.h"
#include "CurveMan.h"
#include "CurveParticle.h"

namespace {
class CurveParticleTest : public tktest::BarTest {};
} // namespace

TEST_F(CurveParticleTest, CloneFollowsTheCurveAtItsSpeedFactor)
{
    using qelmath::Vec3;
    // The curve has speed 1 and the particle a factor of 2. After Load and Launch, two updates of
    // 0.1 give t = 2 * 0.1 * 2 = 0.4. That puts z at -300 + 0.4 * 600 = -60. Before Load there is
    // no clone to move, and UnLoad removes it again.
    CCurveParticle rocket(new CCurveMan(1.0f, 2, Vec3(0, 200, -300), Vec3(0, 200, 300)), g_ModuleEffects[kFxFinalScreen], 2.0f);
    rocket.Update(0.1f);   // nothing to move yet
    EXPECT_EQ(rocket.GetClone(), nullptr);
    rocket.Load();
    ASSERT_NE(rocket.GetClone(), nullptr);
    rocket.Launch();
    EXPECT_TRUE(Emitting(rocket.GetClone()));
    rocket.Update(0.1f);
    rocket.Update(0.1f);
    EXPECT_NEAR(rocket.GetCurve()->GetT(), 0.4f, 1e-6f);
    EXPECT_NEAR(rocket.GetClone()->GetPosition3D().z, -60.0f, 1e-3f);
    rocket.UnLoad();
    EXPECT_EQ(rocket.GetClone(), nullptr);
}
