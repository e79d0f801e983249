// SPDX-License-Identifier: GPL-3.0-or-later
// Resource life of an emitter: unloading and reloading (a device reset),
// resizing the pool and switching the particle kind.
#include "EmbervaneFixture.h"

#include "Particles/ParticleCollection.h"
#include "qelgame/StaticObject3D.h"

using namespace Embervane;

namespace {

class EmbervaneResources : public embervane_test::EmbervaneTest {};

// UnLoad deletes the particles and invalidates the position buffer. Load rebuilds the pool of 8
// and a buffer of 8 × 120 = 960 bytes. The emitter is restarted and its clock reset before
// stepping, and the recreated buffers draw once.
TEST_F(EmbervaneResources, UnloadAndReloadRestoresPoolAndBuffers)
{
    auto e = TexturedEmitter(8);
    float clock = 0.0f;
    Step(*e, clock, 0.1f);
    ASSERT_GT(e->GetLiveCount(), 0);
    EXPECT_EQ(e->UnLoad(3), 1);
    EXPECT_EQ(e->GetLiveCount(), 0);
    EXPECT_EQ(e->GetPool()->Held(), 0) << "particles deleted";
    EXPECT_FALSE(e->GetPositionBuffer().IsValid());
    EXPECT_EQ(e->Load(3), 1);
    EXPECT_EQ(e->GetPool()->Held(), 8);
    ASSERT_TRUE(e->GetPositionBuffer().IsValid());
    EXPECT_EQ(e->GetPositionBuffer().GetSize(), 8u * 120u);
    e->Start(1);
    clock = 0.0f;
    Step(*e, clock, 0.1f);
    EXPECT_GT(e->GetLiveCount(), 0);
    const int before = Device()->DrawCount();
    e->Render();
    EXPECT_EQ(Device()->DrawCount(), before + 1) << "the recreated buffers draw";
}

// A valid count resizes both the pool and the buffer: 12 × 120 = 1440 bytes. -1 and
// kMaxParticlesCount + 1 are refused, each with one error, and the count stays 12. The
// recalculation turns one particle per tick, ten ticks a second and a two-second life into 22.
TEST_F(EmbervaneResources, NewParticlesCountResizesWithinLimits)
{
    auto e = TexturedEmitter(8);
    e->SetNewParticlesCount(12);
    EXPECT_EQ(e->ParticlesCount(), 12);
    EXPECT_EQ(e->GetPool()->Held(), 12);
    EXPECT_EQ(e->GetPositionBuffer().GetSize(), 12u * 120u);
    for (int bad : {-1, kMaxParticlesCount + 1}) {
        e->SetNewParticlesCount(bad);
        EXPECT_EQ(e->ParticlesCount(), 12) << bad;
    }
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Error).size(), 2u);
    e->ParticlesPerTick = CVariableInt(1, 0);
    e->TicksPerSecond = 10.0f;
    e->ParticleLiveTime = CVariableFloat(2.0f, 0.0f);
    e->ReCalculateNewCountParticles();
    EXPECT_EQ(e->ParticlesCount(), 22);
}

// SetParticleType drops live particles, resets effect time and the end flag, loads the model and
// leaves all 4 slots free. Model particles draw once each. InitParticleType switches back to
// texture quads, which take a single draw.
TEST_F(EmbervaneResources, SwitchingTheParticleTypeAtRunTimeStartsAfreshInTheNewKind)
{
    auto e = TexturedEmitter(4);
    float clock = 0.0f;
    Step(*e, clock, 0.1f);
    ASSERT_GT(e->GetLiveCount(), 0);
    e->SetIsWorkEnd(true);
    e->FileName = L"test_models.QELM";
    e->ModelName = L"star";
    e->SetParticleType(ParticleModelType);
    EXPECT_EQ(e->ParticleType, ParticleModelType);
    EXPECT_EQ(e->GetLiveCount(), 0);
    EXPECT_EQ(e->GetEffectTime(), 0.0f);
    EXPECT_FALSE(e->GetIsWorkEnd());
    ASSERT_NE(e->GetModel(), nullptr);
    EXPECT_EQ(e->GetPool()->Held(), 4);
    EXPECT_EQ(e->GetPool()->FreeCount(), 4);
    clock = 0.0f;
    Step(*e, clock, 0.1f);
    ASSERT_GT(e->GetLiveCount(), 0);
    int before = Device()->DrawCount();
    e->Render();
    EXPECT_EQ(Device()->DrawCount(), before + e->GetLiveCount()) << "one model per particle";

    // And back under the other name: quads again, one draw for the normal pass.
    e->FileName = L"test_dot32.png";
    e->InitParticleType(ParticleTextureType);
    EXPECT_EQ(e->GetLiveCount(), 0);
    EXPECT_EQ(e->GetPool()->FreeCount(), 4);
    clock = 0.0f;
    Step(*e, clock, 0.1f);
    ASSERT_GT(e->GetLiveCount(), 0);
    before = Device()->DrawCount();
    e->Render();
    EXPECT_EQ(Device()->DrawCount(), before + 1);
}

// Adding the emitter makes the effect the model's parent. So a model offset of (5, 0, 0) under an
// effect at (300, 200, -100) lands at (305, 200, -100) in world space.
TEST_F(EmbervaneResources, ModelParticlesFollowTheEffectsMatrix)
{
    CParticleEffect effect(core.get());
    auto* e = new CBasicEmitter(core.get(), 2);
    e->FileName = L"test_models.QELM";
    e->ModelName = L"star";
    ASSERT_EQ(e->InitializeParticlesBuffer(11), 1);
    effect.AddEmitter(e);
    effect.SetPosition3D(qelmath::Vec3(300, 200, -100));
    ASSERT_EQ(e->GetModel()->GetParent(), &effect);
    e->GetModel()->SetPosition3D(qelmath::Vec3(5, 0, 0));
    const qelmath::Vec3 world = e->GetModel()->GetWorldMatrix().TransformPoint(qelmath::Vec3());
    EXPECT_NEAR(world.x, 305.0f, 1e-3f);
    EXPECT_NEAR(world.y, 200.0f, 1e-3f);
    EXPECT_NEAR(world.z, -100.0f, 1e-3f);
}

} // namespace
