// SPDX-License-Identifier: GPL-3.0-or-later
// The emission window, the tick accumulator, stopping and pool exhaustion.
#include "EmbervaneFixture.h"

#include "Particles/ParticleCollection.h"

using namespace Embervane;

namespace {

// Adds nothing; the tests use the base fixture's TexturedEmitter and Step.
class EmbervaneEmitterWindow : public embervane_test::EmbervaneTest {};

TEST_F(EmbervaneEmitterWindow, ReleasesOnlyInsideWindowThenEnds)
{
    auto e = TexturedEmitter(200);
    // The window opens at 1 s and lasts 2 s, so releases stop at 3 s. 400 frames of 0.01 s run to
    // 4 s.
    e->EmitStartTime = 1.0f;
    e->EmitLiveTime = 2.0f;
    e->ParticleLiveTime = CVariableFloat(0.5f, 0.0f);
    e->TicksPerSecond = 10.0f;
    float clock = 0.0f;
    int liveBefore = 0, framesWithLive = 0;
    bool endedAt3 = false;
    for (int frame = 0; frame < 400; ++frame) {
        Step(*e, clock, 0.01f);
        if (clock < 0.999f) liveBefore += e->GetLiveCount();
        // Between 1 and 2.99 s there are about 199 frames. With 10 ticks a second and half-second
        // lives, over 150 of them must hold particles.
        if (clock > 1.0f && clock < 2.99f && e->GetLiveCount() > 0) ++framesWithLive;
        if (e->GetIsWorkEnd() && !endedAt3) {
            // GetIsWorkEnd first turns true in the frame that reaches 3 s, within one 0.01 s step.
            EXPECT_NEAR(clock, 3.0f, 0.011f);
            endedAt3 = true;
        }
        if (clock > 3.01f) {
            EXPECT_FALSE(e->IsEmitting());
        }
    }
    EXPECT_EQ(liveBefore, 0) << "nothing before the start time";
    EXPECT_GT(framesWithLive, 150);
    EXPECT_TRUE(endedAt3);
    // Particles released just before 3 s live 0.5 s, so all are gone by 4 s.
    EXPECT_TRUE(e->GetLiveParticles().empty()) << "the last particles die after the window";
}

TEST_F(EmbervaneEmitterWindow, OpenWindowNeverEndsByItself)
{
    // With no start time or window length set, the window stays open for the whole 10 s run.
    auto e = TexturedEmitter(100);
    e->ParticleLiveTime = CVariableFloat(0.2f, 0.0f);
    float clock = 0.0f;
    for (int frame = 0; frame < 500; ++frame) Step(*e, clock, 0.02f);
    EXPECT_FALSE(e->GetIsWorkEnd());
    EXPECT_TRUE(e->IsEmitting());
    e->Stop(0);
    EXPECT_TRUE(e->GetIsWorkEnd());
    EXPECT_FALSE(e->GetLiveParticles().empty()) << "Stop without clearing keeps the live particles";
    // 20 frames of 0.02 s outlast the 0.2 s lives.
    for (int frame = 0; frame < 20; ++frame) Step(*e, clock, 0.02f);
    EXPECT_TRUE(e->GetLiveParticles().empty()) << "they go on dying";
}

TEST_F(EmbervaneEmitterWindow, TwoTicksInFirstFrameAgeByTickTime)
{
    auto e = TexturedEmitter(10);
    e->TicksPerSecond = 20.0f;
    e->ParticlesPerTick = CVariableInt(1, 0);
    float clock = 0.0f;
    e->Start(1);
    // At 20 ticks a second, a 0.1 s frame holds two ticks, at 0 and 0.05 s. Each particle ages by
    // the time left after its tick: 0.1 and 0.05.
    Step(*e, clock, 0.1f);
    ASSERT_EQ(e->GetLiveCount(), 2);
    ASSERT_EQ(e->GetLiveParticles().size(), 2u);
    EXPECT_FLOAT_EQ(e->GetLiveParticles()[0]->Age, 0.1f);
    EXPECT_FLOAT_EQ(e->GetLiveParticles()[1]->Age, 0.05f);
}

TEST_F(EmbervaneEmitterWindow, TickStopsWhenPoolIsExhausted)
{
    auto e = TexturedEmitter(3);
    e->ParticlesPerTick = CVariableInt(5, 0);
    // Five are wanted and three are free, so the tick stops at the pool's end.
    e->TickEmitter(0.0f);
    EXPECT_EQ(e->GetLiveCount(), 3);
    EXPECT_EQ(e->GetPool()->FreeCount(), 0);
    e->TickEmitter(0.0f);
    EXPECT_EQ(e->GetLiveCount(), 3) << "live particles are never stolen";
}

TEST_F(EmbervaneEmitterWindow, NegativeLifeDiesInItsFirstFrame)
{
    auto e = TexturedEmitter(5);
    // A life of -1 is already over, so the particle is released and returned within the same
    // frame, leaving all 5 free.
    e->ParticleLiveTime = CVariableFloat(-1.0f, 0.0f);
    e->TicksPerSecond = 20.0f;
    float clock = 0.0f;
    Step(*e, clock, 0.02f);
    EXPECT_EQ(e->GetLiveCount(), 0);
    EXPECT_EQ(e->GetPool()->FreeCount(), 5);
}

// A broken rate must not hang the game: negative, zero, NaN and absurdly
// high rates release nothing or a bounded amount and the frame returns.
TEST_F(EmbervaneEmitterWindow, NonPositiveTicksPerSecondReleasesNothing)
{
    // Each of these rates releases nothing over 10 frames and leaves the accumulator at 0.
    for (float rate : {-5.0f, 0.0f, std::nanf("")}) {
        auto e = TexturedEmitter(10);
        e->TicksPerSecond = rate;
        float clock = 0.0f;
        for (int frame = 0; frame < 10; ++frame) Step(*e, clock, 0.05f);
        EXPECT_EQ(e->GetLiveCount(), 0) << rate;
        EXPECT_EQ(e->GetTickAccumulator(), 0.0f) << rate;
    }
}

TEST_F(EmbervaneEmitterWindow, HugeTicksPerSecondEndsTheFrame)
{
    // At 1e30 and 1e8 ticks a second, the frame releases at most the pool of 10. It then drops the
    // remaining ticks instead of carrying them over.
    for (float rate : {1e30f, 1e8f}) {
        auto e = TexturedEmitter(10);
        e->TicksPerSecond = rate;
        float clock = 0.0f;
        Step(*e, clock, 0.05f);
        EXPECT_GE(e->GetLiveCount(), 1) << rate;
        EXPECT_LE(e->GetLiveCount(), 10) << rate;
        EXPECT_EQ(e->GetTickAccumulator(), 0.0f) << rate;
    }
}

TEST_F(EmbervaneEmitterWindow, NegativeRateIsLoggedOnceAtLoad)
{
    embervane_test::XmlSnippet xml(R"(<Emitter><ParticleType Value="Texture"/><FileName Value="test_dot32.png"/>
        <TicksPerSecond Value="-3"/></Emitter>)");
    CBasicEmitter e(core.get(), 4);
    // The load still succeeds with a negative rate; the warning is logged once here, not every
    // frame.
    ASSERT_EQ(e.LoadContent(xml.Root(), 11), 1);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(Logged(L"TicksPerSecond", qelcore::LogLevel::Warning));
}

TEST_F(EmbervaneEmitterWindow, StartReenablesAndClearEmptiesLiveList)
{
    auto e = TexturedEmitter(10);
    e->Enabled = false;
    float clock = 0.0f;
    Step(*e, clock, 0.1f);
    EXPECT_EQ(e->GetLiveCount(), 0) << "disabled in the file";
    e->Start(0);
    EXPECT_TRUE(e->Enabled);
    Step(*e, clock, 0.1f);
    EXPECT_GT(e->GetLiveCount(), 0);
    e->Stop(0);
    e->Clear();
    EXPECT_EQ(e->GetLiveCount(), 0);
    // Clear after Stop resets the end flag and returns all 10 particles to the pool.
    EXPECT_FALSE(e->GetIsWorkEnd()) << "Clear lets a stopped emitter emit again";
    EXPECT_EQ(e->GetPool()->FreeCount(), 10);
}

TEST_F(EmbervaneEmitterWindow, NotRunningHoldsAccumulatorAtZero)
{
    auto e = TexturedEmitter(10);
    // While not running, no time is counted toward ticks, so nothing builds up to release later.
    e->SetRunning(false);
    float clock = 0.0f;
    Step(*e, clock, 0.1f);
    EXPECT_EQ(e->GetLiveCount(), 0);
    EXPECT_EQ(e->GetTickAccumulator(), 0.0f);
}

TEST_F(EmbervaneEmitterWindow, MaxCountFromRatesPlusTwo)
{
    CBasicEmitter e(core.get(), 1);
    e.ParticlesPerTick = CVariableInt(2, 1);
    e.TicksPerSecond = 10.0f;
    e.ParticleLiveTime = CVariableFloat(1.5f, 0.5f);
    // (2 + 1) particles a tick at most × 10 ticks a second × (1.5 + 0.5) s of longest life = 60,
    // plus 2 gives 62.
    EXPECT_EQ(e.GetCalculateMaxCountParticles(), 62);
    e.TicksPerSecond = std::nanf("");
    // A NaN rate counts as no ticks, leaving only the 2.
    EXPECT_EQ(e.GetCalculateMaxCountParticles(), 2);
}

} // namespace
