// SPDX-License-Identifier: GPL-3.0-or-later
// Playing an effect: the clock, stop modes, end of work, moves, clones, drawing.
#include "EffectTestUtil.h"

#include "Particles/ParticleCollection.h"

using namespace Embervane;
using embervane_test::EffectXml;
using embervane_test::TexturedEmitterXml;

namespace {

// Burst loads one emitter with a pool of 50 that emits for 0.2 s, and its particles live 0.3 s, so
// its work ends near 0.5 s. keepRunning is passed through as LoadEffect's second argument.
class EmbervaneEffectPlay : public embervane_test::EmbervaneTest {
protected:
    // One short burst: emits for 0.2 s, particles live 0.3 s.
    std::unique_ptr<CParticleEffect> Burst(int keepRunning = 0)
    {
        const std::string window = R"(<EmitLiveTime Value="0.2"/><ParticleLiveTime Value="0.3" Variation="0"/>
            <EmitterName Value="Sparks"/>)";
        const std::wstring folder = temp.Write("Burst", EffectXml(TexturedEmitterXml("ParticlesCount=\"50\"", window)));
        auto e = std::make_unique<CParticleEffect>(core.get());
        EXPECT_EQ(e->LoadEffect(folder, keepRunning, 11), 1);
        return e;
    }
    // Live sums the live particles over every emitter of the effect.
    static int Live(CParticleEffect& e)
    {
        int n = 0;
        for (int i = 0; i < e.Count(); ++i) n += e[i]->GetLiveCount();
        return n;
    }
    embervane_test::TempEffects temp;
};

// Update returns 0 while the effect works; the loop cap of 1000 frames only guards against an
// effect that never ends. Work ends near 0.2 s of emitting plus 0.3 s of particle life. After
// that, Update returns 1 without advancing the clock, and Render returns 1. Start(1) clears the
// end flag and resets the clock to 0.
TEST_F(EmbervaneEffectPlay, PlaysToEndThenUpdateReturnsOneWithoutClock)
{
    auto e = Burst();
    e->Clear();
    e->Start(1);
    int frames = 0;
    while (!e->IsEffectWorkEnd() && frames < 1000) {
        EXPECT_EQ(e->Update(0.02f, nullptr), 0);
        ++frames;
    }
    ASSERT_TRUE(e->IsEffectWorkEnd());
    EXPECT_NEAR(e->GetElapsedTime(), 0.5f, 0.05f);
    const float clock = e->GetElapsedTime();
    EXPECT_EQ(e->Update(0.02f, nullptr), 1);
    EXPECT_EQ(e->GetElapsedTime(), clock);
    EXPECT_EQ(e->Render(), 1);
    e->Start(1);
    EXPECT_FALSE(e->IsEffectWorkEnd());
    EXPECT_EQ(e->GetElapsedTime(), 0.0f);
}

// A default effect starts with no core, alpha 1, running and not ended, and it needs a core set
// before loading. Initialize restores all of those defaults, including a null core and keepRunning
// 0, but keeps the loaded emitters.
TEST_F(EmbervaneEffectPlay, ADefaultEffectPlaysOnceGivenACoreAndInitializeMakesItNewAgain)
{
    CParticleEffect e;
    EXPECT_EQ(e.GetGameCore(), nullptr);
    EXPECT_EQ(e.GetAlpha(), 1.0f);
    EXPECT_TRUE(e.IsRunning());
    EXPECT_FALSE(e.IsEffectWorkEnd());
    e.SetGameCore(core.get());
    const std::string window = R"(<EmitLiveTime Value="0.2"/><ParticleLiveTime Value="0.3" Variation="0"/>)";
    ASSERT_EQ(e.LoadEffect(temp.Write("Plain", EffectXml(TexturedEmitterXml("ParticlesCount=\"50\"", window))), 1, 11), 1);
    EXPECT_EQ(e.GetKeepRunning(), 1);
    e.Start(1);
    for (int frames = 0; !e.IsEffectWorkEnd() && frames < 1000; ++frames) e.Update(0.02f, nullptr);
    ASSERT_TRUE(e.IsEffectWorkEnd());
    e.SetAlpha(0.3f);

    e.Initialize();
    EXPECT_EQ(e.GetAlpha(), 1.0f);
    EXPECT_TRUE(e.IsRunning());
    EXPECT_EQ(e.GetGameCore(), nullptr);
    EXPECT_EQ(e.GetElapsedTime(), 0.0f);
    EXPECT_FALSE(e.IsEffectWorkEnd());
    EXPECT_EQ(e.GetKeepRunning(), 0);
    EXPECT_EQ(e.Count(), 1) << "the emitters stay";
    // No longer ended: the clock runs again.
    EXPECT_EQ(e.Update(0.1f, nullptr), 0);
    EXPECT_FLOAT_EQ(e.GetElapsedTime(), 0.1f);
}

// With no emitters the end is never reached, so 100 updates of 0.1 s add up to 10 s on the clock.
TEST_F(EmbervaneEffectPlay, EffectWithoutEmittersNeverEnds)
{
    CParticleEffect e(core.get());
    e.Start(1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(e.Update(0.1f, nullptr), 0);
    EXPECT_FALSE(e.IsEffectWorkEnd());
    EXPECT_FLOAT_EQ(e.GetElapsedTime(), 10.0f);
}

TEST_F(EmbervaneEffectPlay, StopModesTable)
{
    // With keepRunning 0, each listed mode stops the emitter; modes 0, 1 and 7 also remove live
    // particles, while 2 and 3 keep them. With keepRunning 1, modes 0, 2 and -1 do nothing, and
    // only 1 and 3 still stop, 1 also clearing.
    struct Case { int mode; int keepRunning; bool stopped; bool cleared; } cases[] = {
        {0, 0, true, true},   {1, 0, true, true},   {2, 0, true, false},  {3, 0, true, false},
        {7, 0, true, true},   {0, 1, false, false}, {2, 1, false, false}, {1, 1, true, true},
        {3, 1, true, false},  {-1, 1, false, false},
    };
    for (const Case& c : cases) {
        auto e = Burst(c.keepRunning);
        e->Start(1);
        // Five updates of 0.02 s reach 0.1 s, inside the 0.2 s emit window, so particles are live
        // when Stop is called.
        for (int i = 0; i < 5; ++i) e->Update(0.02f, nullptr);
        const int live = Live(*e);
        ASSERT_GT(live, 0);
        e->Stop(c.mode);
        EXPECT_EQ((*e)[0]->GetIsWorkEnd(), c.stopped) << c.mode << "/" << c.keepRunning;
        EXPECT_EQ(Live(*e), c.cleared ? 0 : live) << c.mode << "/" << c.keepRunning;
    }
}

// A clone copies alpha, elapsed time and folder, but starts at the origin with keepRunning 0. Each
// emitter name gains "_Cloned", once per generation. Because keepRunning is 0, Stop(0) on the
// clone stops it and clears its particles.
TEST_F(EmbervaneEffectPlay, CloneObeysStopAndGetsNewNames)
{
    auto e = Burst(1);
    e->SetPosition3D(qelmath::Vec3(40, 0, 0));
    e->SetAlpha(0.5f);
    e->Update(0.1f, nullptr);
    std::unique_ptr<CParticleEffect> c(e->Clone());
    ASSERT_EQ(c->Count(), 1);
    EXPECT_EQ((*c)[0]->EmitterName, L"Sparks_Cloned");
    EXPECT_EQ(c->GetKeepRunning(), 0);
    EXPECT_EQ(c->GetPosition3D(), qelmath::Vec3()) << "a clone starts at the origin";
    EXPECT_EQ(c->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(c->GetElapsedTime(), 0.1f);
    EXPECT_EQ(c->GetFolder(), e->GetFolder());
    c->Start(1);
    c->Update(0.05f, nullptr);
    ASSERT_GT(Live(*c), 0);
    c->Stop(0);
    EXPECT_EQ(Live(*c), 0);
    EXPECT_TRUE((*c)[0]->GetIsWorkEnd());
    std::unique_ptr<CParticleEffect> cc(c->Clone());
    EXPECT_EQ((*cc)[0]->EmitterName, L"Sparks_Cloned_Cloned");
}

// Each clone owns its own pool, so running one leaves the other empty. Destroying the first clone
// does not stop the second from emitting.
TEST_F(EmbervaneEffectPlay, ClonesAreIndependent)
{
    auto e = Burst();
    std::unique_ptr<CParticleEffect> a(e->Clone());
    std::unique_ptr<CParticleEffect> b(e->Clone());
    a->Start(1);
    for (int i = 0; i < 5; ++i) a->Update(0.02f, nullptr);
    EXPECT_GT(Live(*a), 0);
    EXPECT_EQ(Live(*b), 0);
    EXPECT_NE((*a)[0]->GetPool(), (*b)[0]->GetPool());
    a.reset();
    b->Start(1);
    b->Update(0.02f, nullptr);
    EXPECT_GT(Live(*b), 0);
}

// After the effect moves 5 units on X, the particle's local position through the new world matrix
// lands within 1e-4 of its old world point. So moving leaves live particles where they were; the
// same holds for Z through SetPositionZ3D. The record pointer taken before the move is still used
// afterwards.
TEST_F(EmbervaneEffectPlay, MovingKeepsLiveParticlesInPlace)
{
    auto e = Burst();
    e->Start(1);
    e->Update(0.1f, nullptr);
    const CParticle* p = (*e)[0]->GetLiveParticles().front();
    const qelmath::Vec3 worldBefore = e->GetWorldMatrix().TransformPoint(p->Position);
    e->SetPosition3D(qelmath::Vec3(5, 0, 0));
    const qelmath::Vec3 worldAfter = e->GetWorldMatrix().TransformPoint(p->Position);
    EXPECT_NEAR(worldAfter.x, worldBefore.x, 1e-4f);
    EXPECT_NEAR(worldAfter.z, worldBefore.z, 1e-4f);
    e->SetPositionZ3D(3.0f);
    const qelmath::Vec3 worldZ = e->GetWorldMatrix().TransformPoint(p->Position);
    EXPECT_NEAR(worldZ.z, worldBefore.z, 1e-4f);
}

// One Update copies the effect's position, alpha and elapsed time into each emitter.
TEST_F(EmbervaneEffectPlay, UpdateHandsStateToEmitters)
{
    auto e = Burst();
    e->SetPosition3D(qelmath::Vec3(3, 4, 5));
    e->SetAlpha(0.25f);
    e->Start(1);
    e->Update(0.1f, nullptr);
    CBasicEmitter* em = (*e)[0];
    EXPECT_EQ(em->GetPosition3D(), qelmath::Vec3(3, 4, 5));
    EXPECT_EQ(em->GetEmitterAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(em->GetEffectTime(), 0.1f);
    for (const CParticle* p : em->GetLiveParticles()) EXPECT_LE(p->OpacityNormal, 0.25f * 0.25f + 1e-6f);
}

// Render returns 0 when it draws. Texture particles take a single draw call, made with the
// effect's world matrix, whose translation row holds the X of 100.
TEST_F(EmbervaneEffectPlay, RenderDrawsWithEffectWorldMatrix)
{
    auto e = Burst();
    e->SetPosition3D(qelmath::Vec3(100, 200, 50));
    e->Start(1);
    e->Update(0.05f, nullptr);
    const int before = Device()->DrawCount();
    EXPECT_EQ(e->Render(), 0);
    EXPECT_EQ(Device()->DrawCount(), before + 1);
    EXPECT_TRUE(Render()->GetTransform(qelcore::TS_WORLD) == e->GetWorldMatrix());
    EXPECT_EQ(Render()->GetTransform(qelcore::TS_WORLD).m[3][0], 100.0f);
}

// Clear after Stop resets the clock and the emitter's end flag, so the next Update emits again.
TEST_F(EmbervaneEffectPlay, ClearLetsStoppedEffectEmitAgain)
{
    auto e = Burst();
    e->Start(1);
    e->Update(0.05f, nullptr);
    e->Stop(1);
    e->Clear();
    EXPECT_EQ(e->GetElapsedTime(), 0.0f);
    EXPECT_FALSE((*e)[0]->GetIsWorkEnd());
    e->Update(0.05f, nullptr);
    EXPECT_GT(Live(*e), 0);
}

} // namespace
