// SPDX-License-Identifier: GPL-3.0-or-later
// Palms: the trunk leans a little, the crown twice as much and rides on the
// trunk's top; a palm without crown or trunk sways what it has.
#include <cmath>
#include <numbers>

#include "Palm.h"
#include "TrafficFixture.h"
#include "qelcore/Random.h"
#include "qelgame/StaticObject3D.h"

using qelmath::Vec3;

namespace traffictest {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The angle in the map plane that an object's +x axis points to.
float Facing(const qelgame::CStaticObject3D& part) {
    const Vec3 d = part.GetDirection3D();
    return std::atan2(d.z, d.x);
}

class PalmTest : public TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        // A trunk from its foot along +x and a crown 80 units above it on the screen.
        Write("Palms.QELM",
              "<QELM><Object Name='stolb_01' Position='-200 300 -40'>"
              "<V P='0 0 -6' T='0 0'/><V P='80 0 -6' T='1 0'/><V P='80 0 6' T='1 1'/></Object>"
              "<Object Name='List_01' Position='-200 300 40'><Quad Width='60' Height='60'/></Object></QELM>");
    }
    const wchar_t* kFile = L"Palms.QELM";
};

} // namespace

TEST_F(PalmTest, TheCrownRidesOnTheLeaningTrunkAndSwaysTwiceAsMuch) {
    CPalm palm(core.get(), kFile, L"List_01", L"stolb_01");
    ASSERT_NE(palm.GetTrunk(), nullptr);
    ASSERT_NE(palm.GetCrown(), nullptr);
    EXPECT_EQ(palm.GetTrunk()->GetRender2D(), 0);
    EXPECT_EQ(palm.GetPosition(), Vec3(-200, 100, -40));   // the trunk stands at depth 100
    EXPECT_FLOAT_EQ(palm.GetCrownDistance(), 80.0f);
    float lowest = 10, highest = -10;
    for (int i = 0; i < 200; ++i) {
        palm.Update(0.1f, nullptr);
        const float a = Facing(*palm.GetTrunk());
        const float b = Facing(*palm.GetCrown());
        ASSERT_NEAR(a, palm.GetTrunkAngle(), 1e-4f);
        ASSERT_NEAR(b - kPi / 2, 2 * (a - kPi / 2), 1e-4f);
        const Vec3 crown = palm.GetCrown()->GetPosition3D();
        ASSERT_NEAR(crown.x, -200 + 80 * std::cos(a), 1e-3f);
        ASSERT_NEAR(crown.z, -40 + 80 * std::sin(a), 1e-3f);
        ASSERT_EQ(crown.y, 100.0f);
        // A plain turn in the screen's plane: the part's z axis stays a quarter turn
        // counter-clockwise of its x axis, so the picture is never mirrored.
        for (const qelgame::CStaticObject3D* part : {palm.GetTrunk(), palm.GetCrown()}) {
            const float angle = Facing(*part);
            const Vec3 side = part->GetWorldMatrix().TransformNormal(Vec3(0, 0, 1));
            ASSERT_NEAR(side.x, -std::sin(angle), 1e-4f);
            ASSERT_NEAR(side.z, std::cos(angle), 1e-4f);
        }
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    // 20 s at 0.6 rad/s is two full sways: the lean reaches pi/40 each way.
    EXPECT_NEAR(highest, kPi / 2 + kPi / 40, 1e-3f);
    EXPECT_NEAR(lowest, kPi / 2 - kPi / 40, 1e-3f);
}

TEST_F(PalmTest, APalmWithoutCrownOrTrunkSwaysWhatItHas) {
    CPalm trunkOnly(core.get(), kFile, L"List_missing", L"stolb_01");
    ASSERT_EQ(trunkOnly.GetCrown(), nullptr);
    ASSERT_NE(trunkOnly.GetTrunk(), nullptr);
    EXPECT_EQ(trunkOnly.GetCrownDistance(), 0.0f);
    CPalm crownOnly(core.get(), kFile, L"List_01", nullptr);
    ASSERT_EQ(crownOnly.GetTrunk(), nullptr);
    EXPECT_EQ(crownOnly.GetPosition(), Vec3(-200, 300, 40));   // the crown keeps its place
    float trunkFirst = 0, crownFirst = 0;
    for (int i = 0; i < 30; ++i) {
        trunkOnly.Update(0.1f, nullptr);
        crownOnly.Update(0.1f, nullptr);
        if (i == 0) {
            trunkFirst = Facing(*trunkOnly.GetTrunk());
            crownFirst = Facing(*crownOnly.GetCrown());
        }
    }
    EXPECT_GT(std::abs(Facing(*trunkOnly.GetTrunk()) - trunkFirst), 0.01f) << "the crownless trunk sways";
    EXPECT_GT(std::abs(Facing(*crownOnly.GetCrown()) - crownFirst), 0.02f);
    EXPECT_EQ(crownOnly.GetPosition(), Vec3(-200, 300, 40));
    EXPECT_EQ(trunkOnly.Load(3), 1);
    EXPECT_EQ(crownOnly.UnLoad(3), 1);

    CPalm nothing(core.get(), nullptr, L"List_01", L"stolb_01");   // no model file: no parts
    EXPECT_EQ(nothing.GetTrunk(), nullptr);
    EXPECT_EQ(nothing.GetCrown(), nullptr);
    nothing.Update(0.1f, nullptr);
    EXPECT_EQ(nothing.GetPosition(), Vec3());
}

TEST_F(PalmTest, PalmsSideBySideDoNotSwayInStep) {
    qel::SRand(11);
    CPalm first(core.get(), kFile, L"List_01", L"stolb_01");
    CPalm second(core.get(), kFile, L"List_01", L"stolb_01");
    EXPECT_GE(first.GetPhase(), 0.0f);
    EXPECT_LE(first.GetPhase(), 2 * kPi);
    EXPECT_NE(first.GetPhase(), second.GetPhase());
}

} // namespace traffictest
