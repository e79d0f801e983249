// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the live particles (GetLiveParticles) and the identity of a
// pool slot across lives: a released particle takes the slot freed last and
// starts where that slot's last life ended when its emitter gives no place.
#include "EmbervaneFixture.h"

#include "Emitters/SplineEmitter.h"

using namespace Embervane;

namespace {

class EmbervaneRecords : public embervane_test::EmbervaneTest {
protected:
    // One particle a tick moving 10 units a second along X, living 0.1 s.
    template <class T> std::unique_ptr<T> Mover()
    {
        auto e = std::make_unique<T>(core.get(), 3);
        e->ParticleType = ParticleTextureType;
        e->FileName = L"test_dot32.png";
        EXPECT_EQ(e->CBasicEmitter::InitializeParticlesBuffer(11), 1);
        e->ReleaseSpeed = CVariableFloat3({10, 0, 0}, {0, 0, 0});
        e->ParticleLiveTime = CVariableFloat(0.1f, 0.0f);
        e->SetRunning(false);
        return e;
    }
};

TEST_F(EmbervaneRecords, ADeadParticlesRecordIsNotAliveAndItsSlotIsTheNextReleased)
{
    auto e = Mover<CBasicEmitter>();
    e->ParticlesPerTick = CVariableInt(2, 0);
    e->TickEmitter(0.0f);
    ASSERT_EQ(e->GetLiveParticles().size(), 2u);
    CParticle* first = e->GetLiveParticles()[0];
    CParticle* second = e->GetLiveParticles()[1];
    EXPECT_EQ(first->PoolIndex, 2) << "the highest index goes first";
    first->LiveTime = 0.01f;  // a change through the record counts
    float clock = 0.0f;
    Step(*e, clock, 0.05f);
    EXPECT_FALSE(first->IsAlive);
    ASSERT_EQ(e->GetLiveParticles().size(), 1u);
    EXPECT_EQ(e->GetLiveParticles()[0], second);
    EXPECT_FLOAT_EQ(second->Position.x, 0.5f);
    e->ParticlesPerTick = CVariableInt(1, 0);
    e->TickEmitter(0.0f);
    ASSERT_EQ(e->GetLiveParticles().size(), 2u);
    EXPECT_EQ(e->GetLiveParticles()[1], first) << "last freed, first released";
    EXPECT_TRUE(first->IsAlive);
    EXPECT_EQ(first->Position, qelmath::Vec3(0, 0, 0));
}

TEST_F(EmbervaneRecords, ASplineWithoutPointsStartsAParticleWhereItsSlotLastWas)
{
    auto e = Mover<CSplineEmitter>();
    float clock = 0.0f;
    e->TickEmitter(0.0f);
    Step(*e, clock, 0.05f);  // moves to x = 0.5
    Step(*e, clock, 0.05f);  // dies there
    ASSERT_EQ(e->GetLiveCount(), 0);
    e->TickEmitter(0.0f);
    ASSERT_EQ(e->GetLiveCount(), 1);
    EXPECT_FLOAT_EQ(e->GetLiveParticles()[0]->Position.x, 0.5f);
    Step(*e, clock, 0.05f);  // on to x = 1
    e->Clear();
    e->TickEmitter(0.0f);
    EXPECT_FLOAT_EQ(e->GetLiveParticles()[0]->Position.x, 1.0f) << "cleared, not dead: the same";
}

} // namespace
