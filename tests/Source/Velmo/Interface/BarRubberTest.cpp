// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarFixture.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Each test starts from the Rubber() description, freshly loaded and reset.
class BarRubberTest : public tktest::BarTest {
protected:
    void SetUp() override
    {
        tktest::BarTest::SetUp();
        bar = std::make_unique<CBarRubber>(core.get());
        bar->LoadAndReset(Description(Rubber()));
    }
    void TearDown() override
    {
        bar.reset();
        tktest::BarTest::TearDown();
    }
    std::unique_ptr<CBarRubber> bar;
};

} // namespace

TEST_F(BarRubberTest, CapacityLaysOutTheStretchingAndMovingPieces)
{
    // The maximum is the MaxCapacity of 20, not the MaxProgress of 999.
    EXPECT_EQ(bar->m_maximum, 20.0f);   // MaxProgress is not read
    EXPECT_EQ(bar->m_backgroundForScale->GetPosition3D().x, -101.0f);
    // The stretch length runs from the scale background to the move background less one: 20 + 101
    // - 1 = 120.
    EXPECT_EQ(bar->m_scaleLength, 20.0f - (-101.0f) - 1.0f);
    EXPECT_EQ(bar->m_backgroundOffset, qelmath::Vec3());   // offsets are not recorded
    bar->Update(0.02f, nullptr, 0);
    // Capacity 15 in the range 10 to 20 gives (15 - 10) / 10 = 0.5.
    EXPECT_FLOAT_EQ(bar->m_capacityRatio, 0.5f);
    // The scale fill is ratio * length + 1 = 0.5 * 120 + 1 = 61.
    EXPECT_FLOAT_EQ(bar->m_fillForScale->GetScaleX(), 0.5f * bar->m_scaleLength + 1.0f);
    EXPECT_FLOAT_EQ(bar->m_fillForMove->GetPosition3D().x, -101.0f + 0.5f * bar->m_moveLength);
    // Pruning is 1 - progress / maximum = 1 - 5 / 20 = 0.75.
    EXPECT_FLOAT_EQ(bar->m_pruning->GetScaleX(), 0.75f);   // value 5 of 20
}

TEST_F(BarRubberTest, SetCapacityClampsToItsRange)
{
    // Values outside the 10 to 20 range are clamped to its nearer end.
    bar->SetCapacity(25.0f);
    EXPECT_EQ(bar->GetCapacity(), 20.0f);
    bar->SetCapacity(5.0f);
    EXPECT_EQ(bar->GetCapacity(), 10.0f);
}

// The change from 12 to 18 runs at 4 per second and takes 0.25 s, one 0.05 step plus 0.2 s of Run.
// The ratio moves from (12 - 10) / 10 = 0.2 to 0.8 only on the next Update.
TEST_F(BarRubberTest, SmoothCapacityTakesAQuarterSecondAndTheLayoutLagsAFrame)
{
    bar->SetCapacity(12.0f);
    bar->SetCapacitySmooth(18.0f);
    bar->Update(0.05f, nullptr, 0);
    EXPECT_FLOAT_EQ(bar->m_capacityRatio, 0.2f);   // still the capacity before this frame
    Run(*bar, 0.2f, 0.05f);
    EXPECT_EQ(bar->GetCapacity(), 18.0f);
    EXPECT_EQ(bar->m_capacityPhase, 0.0f);
    bar->Update(0.05f, nullptr, 0);
    EXPECT_FLOAT_EQ(bar->m_capacityRatio, 0.8f);
}

// A phase landing exactly on 1 must end the change, or SetProgress would stay blocked.
TEST_F(BarRubberTest, PhaseLandingExactlyOnOneEndsTheChange)
{
    bar->SetProgressSmooth(15.0f);
    bar->m_phase = 0.5f;
    bar->Update(0.125f, nullptr, 0);   // 0.5 + 4 * 0.125 = 1 exactly
    EXPECT_EQ(bar->m_phase, 0.0f);
    EXPECT_EQ(bar->GetProgress(), 15.0f);
    bar->SetProgress(3.0f);
    EXPECT_EQ(bar->GetProgress(), 3.0f);
    bar->SetCapacitySmooth(20.0f);
    bar->m_capacityPhase = 0.75f;
    // 0.75 + 4 * 0.0625 is exactly 1.
    bar->Update(0.0625f, nullptr, 0);
    EXPECT_EQ(bar->m_capacityPhase, 0.0f);
    EXPECT_EQ(bar->GetCapacity(), 20.0f);
}

// The rubber bar creates no full effect, even when it reaches its maximum.
TEST_F(BarRubberTest, ReachingTheMaximumShowsNoFullEffect)
{
    bar->SetProgressSmooth(20.0f);
    Run(*bar, 0.5f);
    EXPECT_EQ(bar->GetProgress(), 20.0f);
    EXPECT_EQ(bar->m_full, nullptr);
}

// Minimum capacity equal to the maximum: no division by zero.
TEST_F(BarRubberTest, EmptyCapacityRangeGivesRatioZero)
{
    // With min equal to max, the ratio is 0 and the scale fill stays at 1. A bar that was never
    // loaded also gives 0.
    CBarRubber flat(core.get());
    flat.LoadAndReset(Description("<BackgroundForScale ModelName='bgs'/><FillForScale ModelName='fs'/>"
                                  "<MinCapacity Percents='20'/><MaxCapacity Percents='20'/>"));
    flat.Update(0.02f, nullptr, 0);
    EXPECT_EQ(flat.m_capacityRatio, 0.0f);
    EXPECT_EQ(flat.m_fillForScale->GetScaleX(), 1.0f);
    CBarRubber bare(core.get());
    bare.Update(0.02f, nullptr, 0);
    EXPECT_EQ(bare.m_capacityRatio, 0.0f);
}

TEST_F(BarRubberTest, HoverOnTheMovingEndShowsTheHint)
{
    bar->SetHintOffset(0.0f, 0.0f);
    bar->Update(0.02f, nullptr, 0);
    // The moving trigger follows the moving fill, so the cursor is placed at that fill's x
    // relative to the screen centre.
    const float x = bar->m_hintTriggerForMove ? bar->m_fillForMove->GetPosition3D().x : 0.0f;
    MoveTo(512.0f + x, 384.0f + 300.0f);
    NextFrame();
    bar->Update(0.02f, cursor.get(), 1);
    EXPECT_EQ(bar->m_hovered, 1);
}
