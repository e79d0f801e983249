// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Cloud.h"
#include "DragTexture.h"
#include "Manipulator.h"
#include "RandomOscillator.h"
#include "RandomTimer.h"
#include "ToolkitFixture.h"
#include "qelcore/D3DStateTable.h"
#include "qelcore/Random.h"

TEST(Manipulator, RunsForwardOvershootsAndClampsTheValue)
{
    CManipulator m;
    m.Start();
    // Each 0.4 s step adds 0.4 to t with no clamp while running forward, so the third step
    // overshoots to 1.2 rather than stopping at 1.
    const float expectT[] = {0.4f, 0.8f, 1.2f};
    for (float t : expectT) {
        m.Update(0.4f);
        EXPECT_NEAR(m.GetT(), t, 1e-6f);
    }
    // The raw m_value follows the overshoot past 1, while GetValue reports it clamped to the top
    // of the range.
    EXPECT_GT(m.m_value, 1.0f);
    EXPECT_EQ(m.GetValue(), 1.0f);
    // Only the step after the overshoot settles t at exactly 1 and switches the state to kAtEnd.
    m.Update(0.4f);
    EXPECT_EQ(m.GetT(), 1.0f);
    EXPECT_EQ(m.GetState(), CManipulator::kAtEnd);
    // Start is ignored once the manipulator sits at the end, so leaving kAtEnd takes StartBack.
    m.Start();
    EXPECT_EQ(m.GetState(), CManipulator::kAtEnd);
    m.StartBack();
    EXPECT_EQ(m.GetState(), CManipulator::kBackward);
    // Going backward mirrors the forward run: 1 → 0.6 → 0.2 → below 0, and by the fourth step t is
    // pinned to 0 and the state is idle.
    for (int i = 0; i < 4; ++i) m.Update(0.4f);
    EXPECT_EQ(m.GetState(), CManipulator::kIdle);
    EXPECT_EQ(m.GetT(), 0.0f);
}

TEST(Manipulator, RangeAndStartBackWhileForward)
{
    CManipulator m;
    // With range 0.5..2.0 and t 0.5, the value is 0.5 + 0.5 × (2.0 − 0.5) = 1.25, a linear map of
    // t into the range.
    m.SetRange(0.5f, 2.0f);
    m.m_t = 0.5f;
    m.Update(0.1f);   // idle: t stays, value recomputed
    EXPECT_FLOAT_EQ(m.GetValue(), 1.25f);
    m.Start();
    // StartBack while still running forward is ignored; the state stays kForward.
    m.StartBack();
    EXPECT_EQ(m.GetState(), CManipulator::kForward);
    // Reset zeroes t but leaves the cached value at 1.25; only the next Update recomputes it.
    m.Reset();
    EXPECT_EQ(m.GetT(), 0.0f);
    EXPECT_FLOAT_EQ(m.GetValue(), 1.25f);   // not recomputed until Update
}

TEST(Cloud, WrapsOnlyPastTheRightEdge)
{
    CCloud c(nullptr);
    // The first update at the default speed moves drift from 599 to 600. That is exactly the right
    // edge and does not wrap. At speed 0.1 the drift passes 600 and jumps to −600.
    c.SetDriftX(599.0f);
    c.Update(1.0f, nullptr);
    EXPECT_EQ(c.GetDriftX(), 600.0f);
    EXPECT_EQ(c.GetPosition3D().x, 600.0f);
    c.SetSpeed(0.1f);
    c.Update(1.0f, nullptr);
    EXPECT_EQ(c.GetDriftX(), -600.0f);
    // At −100 per second, thirty updates carry the drift from −600 to −3600, so there is no wrap
    // on the left edge.
    c.SetSpeed(-100.0f);
    for (int i = 0; i < 30; ++i) c.Update(1.0f, nullptr);
    EXPECT_FLOAT_EQ(c.GetDriftX(), -3600.0f);
}

namespace {
// Counts callback firings. It is shared by the test and reset at its start, since it outlives each
// run.
int g_fired = 0;
void CountFire() { ++g_fired; }
} // namespace

TEST(RandomTimer, FiresAtOnceThenWithinItsBounds)
{
    // A fixed seed makes the random intervals repeat from run to run.
    qel::SRand(1234);
    g_fired = 0;
    CRandomTimer timer(2.0f, 5.0f);
    timer.SetCallback(&CountFire);
    // The timer fires on its very first update instead of waiting out a first interval.
    timer.Update(0.01f);
    EXPECT_EQ(g_fired, 1);
    for (int leg = 0; leg < 20; ++leg) {
        const float interval = timer.GetInterval();
        ASSERT_GE(interval, 2.0f);
        ASSERT_LE(interval, 5.0f);
        const int before = g_fired;
        float waited = 0.0f;
        // The 10 s cap ends a leg whose callback never comes, rather than looping forever.
        while (g_fired == before && waited < 10.0f) {
            timer.Update(0.01f);
            waited += 0.01f;
        }
        // The 0.03 s tolerance covers the 0.01 s step size and the float sum in waited.
        EXPECT_NEAR(waited, interval, 0.03f);
    }
}

TEST(RandomOscillator, TargetsAndLegsStayInTheirRanges)
{
    qel::SRand(99);
    CRandomOscillator osc;
    // Bounds start inverted so the first sample sets both.
    float lo = 10.0f, hi = -10.0f;
    for (int i = 0; i < 5000; ++i) {
        osc.Update(0.01f);
        lo = std::min(lo, osc.GetTarget());
        hi = std::max(hi, osc.GetTarget());
        ASSERT_GE(osc.GetDuration(), 0.05f);
        ASSERT_LE(osc.GetDuration(), 1.0f);   // the first leg is the default 1 s
    }
    // Over 5000 steps of 0.01 s every target stays within 0.2..1.0. By the end the current leg
    // lasts at most 0.18 s, shorter than the 1 s default.
    EXPECT_GE(lo, 0.2f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LE(osc.GetDuration(), 0.18f + 1e-6f);
    EXPECT_GE(osc.GetValue(), 0.0f);
}

class DragTextureTest : public tktest::ToolkitTest {};

TEST_F(DragTextureTest, ScrollsTheTextureOnlyWhileItDraws)
{
    // The test writes its own model: one object 'water' with a single quad.
    Write("Drag.QELM", "<QELM><Object Name='water' Position='0 200 0'><Quad Width='64' Height='64' UV='0 0 1 1'/>"
                       "</Object></QELM>");
    CDragTexture drag(core.get());
    ASSERT_EQ(drag.LoadModel(L"Drag.QELM", L"water", 9, 0), 1);
    drag.SetSpeed(0.5f);
    // The second argument picks the axis. U gets 0.5 × 1 then −0.25 × 1, giving 0.25. V gets 0.5 ×
    // 2, giving 1.0, and a zero speed leaves V unchanged.
    drag.ScrollTexture(1.0f, 0);
    drag.ScrollTexture(2.0f, 1);
    drag.SetSpeed(-0.25f);
    drag.ScrollTexture(1.0f, 0);
    EXPECT_FLOAT_EQ(drag.GetOffsetU(), 0.25f);
    EXPECT_FLOAT_EQ(drag.GetOffsetV(), 1.0f);
    drag.SetSpeed(0.0f);
    drag.ScrollTexture(5.0f, 1);
    EXPECT_FLOAT_EQ(drag.GetOffsetV(), 1.0f);

    auto* rs = core->GetRender();
    drag.Render();
    ASSERT_FALSE(dev->Draws().empty());
    const auto& st = dev->Draws().back().state;
    // The recorded draw carries the U and V offsets at matrix indices 4 and 5.
    EXPECT_FLOAT_EQ(st.texMatrix[4], 0.25f);
    EXPECT_FLOAT_EQ(st.texMatrix[5], 1.0f);
    // After Render the texture transform is back to identity and its flags to 0, so the scroll
    // does not carry into later draws.
    EXPECT_TRUE(rs->GetTransform(qelcore::TS_TEXTURE0).IsIdentity());
    EXPECT_EQ(rs->GetTextureStageState(0, qelcore::TSS_TEXTURETRANSFORMFLAGS), 0u);
}
