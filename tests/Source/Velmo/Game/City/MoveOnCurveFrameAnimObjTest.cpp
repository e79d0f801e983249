// SPDX-License-Identifier: GPL-3.0-or-later
// A vehicle on its curve: the frame of its heading, small moves ignored, the
// wait between runs of the airplanes, and the runs that repeat or end.
#include <cmath>
#include <numbers>

#include "TrafficFixture.h"
#include "qelcore/Random.h"

using qelmath::Vec3;

namespace traffictest {

namespace {
// Turns a heading, given as a fraction of a full turn, into radians.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

// The frame is heading × frames rounded to the nearest integer, modulo frames: for example 0.25 ×
// 64 = 16, and 0.999 × 164 = 163.8, which rounds to 164 and wraps to 0.
TEST_F(TrafficTest, TheFrameShownIsTheNearestOfTheHeadingWrappingAtTheFrameCount) {
    struct SCase { float heading; int frames; int frame; };
    const SCase cases[] = {
        {0.0f, 64, 0}, {0.25f, 64, 16}, {0.5f, 64, 32}, {0.99f, 64, 63},
        {0.999f, 64, 0},               // 63.94 rounds to 64, which is frame 0
        {0.5f / 64.0f, 64, 1},          // a half frame goes up
        {0.4f / 64.0f, 64, 0},
        {0.5f, 164, 82}, {0.999f, 164, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CMoveOnCurveFrameAnimObj::FrameForHeading(c.heading, c.frames), c.frame)
            << c.heading << " of " << c.frames;
}

// Each road's depth is divided by the squash so that the direction seen after scaling depth back
// up has exactly the wanted heading. For example, 0.6 × 64 = 38.4 gives frame 38, and 0.3 × 164 =
// 49.2 gives 49.
TEST_F(TrafficTest, AVehicleShowsTheFrameOfItsDirectionOnTheSlantedMap) {
    struct SCase { float heading; float squash; int frames; int frame; };
    const SCase cases[] = {
        {0.0f, 1.0f, 64, 0},  {0.25f, 1.0f, 64, 16}, {0.6f, 1.0f, 64, 38},
        {0.999f, 1.0f, 64, 0}, {0.3f, 1.3f, 164, 49},
    };
    for (const SCase& c : cases) {
        // A road whose seen direction (depth scaled by the squash) has this heading.
        const float a = c.heading * kTwoPi;
        // A speed of 0.1 on a 100-unit road moves 10 units in the one-second update.
        CMoveOnCurveFrameAnimObj& v = Vehicle(Vec3(100 * std::cos(a), 0, 100 * std::sin(a) / c.squash), 0.1f);
        v.SetSquash(c.squash);
        v.SetFrameCount(c.frames);
        v.StartMoving();
        v.Update(1.0f, nullptr);
        EXPECT_NEAR(v.GetHeading(), c.heading, 1e-4f);
        EXPECT_EQ(Frame(), c.frame) << "heading " << c.heading;
    }
    // The default squash makes a diagonal look steeper: 45 degrees shows frame 11, not 8.
    CMoveOnCurveFrameAnimObj& v = Vehicle(Vec3(100, 0, 100), 0.1f);
    EXPECT_EQ(v.GetSquash(), 1.7f);
    v.StartMoving();
    v.Update(1.0f, nullptr);
    EXPECT_EQ(Frame(), 11);
}

// At 10 units a second the vehicle keeps its shown place and frame until it has gone 1.5 units
// from where it was last shown. The 1.6-unit step then moves it to x = 11.6 and sets frame 0 for
// heading along +x.
TEST_F(TrafficTest, AMoveUnderOneAndAHalfUnitsKeepsFrameAndPlace) {
    CMoveOnCurveFrameAnimObj& v = Vehicle(Vec3(100, 0, 0), 0.1f);
    v.StartMoving();
    v.Update(1.0f, nullptr);   // 10 units right
    ASSERT_EQ(v.GetPosition(), Vec3(10, 0, 0));
    anim->m_frameIndex = 5;    // whatever the frame, a small step must not change it
    for (int i = 0; i < 14; ++i) v.Update(0.01f, nullptr);   // 1.4 units in all
    EXPECT_EQ(Frame(), 5);
    EXPECT_EQ(v.GetPosition(), Vec3(10, 0, 0));
    v.Update(0.02f, nullptr);   // 1.6 units from the last place shown
    EXPECT_EQ(Frame(), 0);
    EXPECT_NEAR(v.GetPosition().x, 11.6f, 1e-3f);
}

TEST_F(TrafficTest, AWaitRangeOutsideZeroToMaxChangesNothing) {
    struct SCase { float min, max; bool taken; };
    // A range is taken only when 0 ≤ min ≤ max. An equal pair, 0..0 included, is still taken,
    // while a reversed or negative range leaves state, curve position and wait untouched.
    const SCase cases[] = {{5, 2, false}, {-1, 2, false}, {-3, -1, false}, {2, 2, true}, {2, 5, true}, {0, 0, true}};
    for (const SCase& c : cases) {
        CMoveOnCurveFrameAnimObj& v = Vehicle(Vec3(100, 0, 0), 0.1f);
        v.StartMoving();
        v.Update(1.0f, nullptr);
        const float t = v.GetCurve()->GetT();
        v.SetWaitRange(c.min, c.max);
        if (!c.taken) {
            EXPECT_EQ(v.GetState(), CMoveOnCurveFrameAnimObj::kRunning) << c.min << ".." << c.max;
            EXPECT_EQ(v.GetCurve()->GetT(), t);
            EXPECT_EQ(v.GetWait(), 0.0f);
            continue;
        }
        EXPECT_EQ(v.GetState(), CMoveOnCurveFrameAnimObj::kWaiting);
        // Taking a wait puts the curve back to idle at its start.
        EXPECT_EQ(v.GetCurve()->GetState(), CCurveMan::kIdle);   // back at the start
        EXPECT_GE(v.GetWait(), c.min);
        EXPECT_LE(v.GetWait(), c.max);
    }
}

TEST_F(TrafficTest, AnAirplaneWaitsUnseenThenFliesWithItsSoundThenWaitsAgain) {
    // The seed fixes the drawn wait between 1 and 3 s, so the run is repeatable.
    qel::SRand(7);
    CMoveOnCurveFrameAnimObj& v = Vehicle(Vec3(100, 0, 0), 0.5f, L"Samalet_propeller");
    qelgame::CGameSoundSystem& sound = *core->GetSound();
    v.SetWaitRange(1.0f, 3.0f);
    const float wait = v.GetWait();
    ASSERT_GE(wait, 1.0f);
    int frames = 0;
    // Counts 0.1 s ticks until the run begins. The 1000-tick cap keeps a stuck wait from looping
    // forever.
    while (v.IsWaiting() && frames < 1000) {
        v.Update(0.1f, nullptr);
        ++frames;
        if (v.IsWaiting()) {
            EXPECT_EQ(v.GetCurve()->GetT(), 0.0f) << "not moved while waiting";
            EXPECT_FALSE(sound.IsPlaying(L"Samalet_propeller"));
        }
    }
    // The 0.11 tolerance allows for the one-tick rounding of the counted wait.
    EXPECT_NEAR(frames * 0.1f, wait, 0.11f);
    EXPECT_GT(v.GetCurve()->GetT(), 0.0f);
    EXPECT_TRUE(sound.IsPlaying(L"Samalet_propeller"));
    // Even after every sound is paused, the next update of a flying airplane resumes its sound.
    sound.PauseAll();   // the application was suspended
    ASSERT_TRUE(sound.IsPaused(L"Samalet_propeller"));
    v.Update(0.1f, nullptr);
    EXPECT_FALSE(sound.IsPaused(L"Samalet_propeller"));
    // At speed 0.5 the run takes about 2 s, so 40 ticks (4 s) are enough for it to end.
    for (int i = 0; i < 40 && !v.IsWaiting(); ++i) v.Update(0.1f, nullptr);
    EXPECT_TRUE(v.IsWaiting()) << "the run ended and a new wait began";
    // The lower bound is 0.9 rather than 1 because the tick that ended the run may already have
    // used up to 0.1 s of the new wait.
    EXPECT_GE(v.GetWait(), 1.0f - 0.1f);
    EXPECT_LE(v.GetWait(), 3.0f);
    // Already set off for the next run, but held at the start until the wait is over.
    const qelmath::Vec3 parked = v.GetPosition();
    for (int i = 0; i < 5; ++i) v.Update(0.1f, nullptr);
    EXPECT_EQ(v.GetCurve()->GetT(), 0.0f);
    EXPECT_EQ(v.GetPosition(), parked);
}

// At speed 1.0 a run takes 1 s, so 60 ticks cover several runs. A drop of more than 50 units in x
// shows the road started over.
TEST_F(TrafficTest, RunsRepeatOrEndAsTheirStateSays) {
    CMoveOnCurveFrameAnimObj& v = Vehicle(Vec3(100, 0, 0), 1.0f);
    v.StartMoving();
    float farthest = 0;
    bool cameBack = false;
    for (int i = 0; i < 60; ++i) {
        v.Update(0.1f, nullptr);
        const float x = v.GetPosition().x;
        if (x < farthest - 50) cameBack = true;
        farthest = std::max(farthest, x);
    }
    EXPECT_TRUE(cameBack) << "a running vehicle starts its road again";
    EXPECT_EQ(v.GetState(), CMoveOnCurveFrameAnimObj::kRunning);

    // RunOnce drives the road a single time. The vehicle then stops idle at the end, x = 100, and
    // never moves back.
    CMoveOnCurveFrameAnimObj& once = Vehicle(Vec3(100, 0, 0), 1.0f);
    once.RunOnce();
    float last = -1;
    bool turnedBack = false;
    for (int i = 0; i < 60; ++i) {
        once.Update(0.1f, nullptr);
        if (once.GetPosition().x < last) turnedBack = true;
        last = once.GetPosition().x;
    }
    EXPECT_FALSE(turnedBack) << "a single run does not start its road again";
    EXPECT_EQ(once.GetState(), CMoveOnCurveFrameAnimObj::kIdle);
    EXPECT_NEAR(once.GetPosition().x, 100.0f, 1e-3f);   // stays at the end
}

// An object with neither curve nor frames stays at the origin and draws nothing. One with a curve
// but no frames never leaves its idle curve and starts no sound.
TEST_F(TrafficTest, WithoutCurveOrFramesNothingMoves) {
    CMoveOnCurveFrameAnimObj bare(core.get(), L"Samalet_propeller");
    bare.StartMoving();
    bare.Update(1.0f, nullptr);
    EXPECT_EQ(bare.GetPosition(), Vec3());
    EXPECT_EQ(bare.Render(), 0);
    CMoveOnCurveFrameAnimObj& noFrames = Vehicle(Vec3(100, 0, 0), 0.1f);
    noFrames.SetFrameAnim(nullptr);
    noFrames.StartMoving();
    noFrames.Update(1.0f, nullptr);
    EXPECT_EQ(noFrames.GetCurve()->GetState(), CCurveMan::kIdle);
    EXPECT_FALSE(core->GetSound()->IsPlaying(L"Samalet_propeller"));
}

} // namespace traffictest
