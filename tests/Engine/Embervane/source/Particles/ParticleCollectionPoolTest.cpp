// SPDX-License-Identifier: GPL-3.0-or-later
// The particle record's integration step and the pool's free-list order.
#include "EmbervaneFixture.h"

#include "Particles/ParticleCollection.h"
#include "Particles/ParticleModel.h"
#include "qelgame/StaticObject3D.h"

using namespace Embervane;

namespace {

TEST(EmbervaneParticle, DefaultsMatchARecordNeverReleased)
{
    // A fresh record has unit scale and white colour, full normal and zero overlay opacity, a
    // LiveTime of 1, and is not alive.
    CParticleTexture p;
    EXPECT_EQ(p.Scale, qelmath::Vec3(1, 1, 1));
    EXPECT_EQ(p.Color, CColorFloat3(1, 1, 1));
    EXPECT_EQ(p.OpacityNormal, 1.0f);
    EXPECT_EQ(p.OpacityOverlay, 0.0f);
    EXPECT_EQ(p.LiveTime, 1.0f);
    EXPECT_TRUE(p.Smoothing);
    EXPECT_FALSE(p.IsAlive);
}

TEST(EmbervaneParticle, DragGrowsWithSquareOfSpeed)
{
    // The drag is −Resistance · |v| · v: |v| = 5, so −0.1 · 5 · (3, 4) = (−1.5, −2). The speed
    // gains force · dt, giving 2.85 and 3.8. Age advances by dt.
    CParticleTexture p;
    p.Speed = {3, 0, 4};
    p.Resistance = 0.1f;
    p.Integrate(0.1f, 0);
    EXPECT_FLOAT_EQ(p.ResistanceForce.x, -1.5f);
    EXPECT_FLOAT_EQ(p.ResistanceForce.z, -2.0f);
    EXPECT_FLOAT_EQ(p.Speed.x, 2.85f);
    EXPECT_FLOAT_EQ(p.Speed.z, 3.8f);
    // The position moves with the new speed.
    EXPECT_FLOAT_EQ(p.Position.x, 0.285f);
    EXPECT_FLOAT_EQ(p.Position.z, 0.38f);
    EXPECT_FLOAT_EQ(p.Age, 0.1f);
}

TEST(EmbervaneParticle, UnitSquaredSpeedIsTakenAsLength)
{
    // The squared speed and the speed are both 1 here. The drag is −2 · 1 · 1 = −2, so x falls
    // from 1 to 1 − 2 · 0.5 = 0. The impulse adds 10 · 0.5 = 5 on z, the position moves 5 · 0.5 =
    // 2.5, and the rotation turns 3 · 0.5 = 1.5.
    CParticleTexture p;
    p.Speed = {1, 0, 0};
    p.Resistance = 2.0f;
    p.Impulse = {0, 0, 10};
    p.RotationRate = 3.0f;
    p.Integrate(0.5f, 0);
    EXPECT_FLOAT_EQ(p.ResistanceForce.x, -2.0f);
    EXPECT_FLOAT_EQ(p.Speed.x, 0.0f);
    EXPECT_FLOAT_EQ(p.Speed.z, 5.0f);
    EXPECT_FLOAT_EQ(p.Position.z, 2.5f);
    EXPECT_FLOAT_EQ(p.Rotation, 1.5f);
}

TEST(EmbervanePool, HandsOutLastInFirstOut)
{
    // AddParticle gives indices in call order and stops accepting at capacity 3. The free list
    // hands out the last free slot first, and a pushed record becomes the next one out. An empty
    // list yields nullptr with the counts unchanged. Held still counts all three records. Pushing
    // nullptr is ignored.
    ParticleCollection pool(nullptr, 3);
    pool.Load();
    auto* a = new CParticleTexture();
    auto* b = new CParticleTexture();
    auto* c = new CParticleTexture();
    pool.AddParticle(a);
    pool.AddParticle(b);
    pool.AddParticle(c);
    EXPECT_EQ(a->PoolIndex, 0);
    EXPECT_EQ(b->PoolIndex, 1);
    EXPECT_EQ(c->PoolIndex, 2);
    EXPECT_FALSE(pool.IsAddParticle());
    EXPECT_EQ(pool.PopFreeParticle(), c);
    EXPECT_EQ(pool.PopFreeParticle(), b);
    pool.PushFreeParticle(b);
    EXPECT_EQ(pool.PopFreeParticle(), b);
    EXPECT_EQ(pool.PopFreeParticle(), a);
    EXPECT_EQ(pool.PopFreeParticle(), nullptr);   // exhausted: nothing changes
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(pool.Held(), 3);
    pool.PushFreeParticle(nullptr);
    EXPECT_EQ(pool.FreeCount(), 0);
}

TEST(EmbervanePool, SlotsWithoutRecordsAreHandedOutByIndexOnly)
{
    // An emitter keeps its particles as arrays: its slots have no records.
    ParticleCollection pool(nullptr, 3);
    // Slots added with nullptr stay free: PopFreeParticle cannot return a record for them and
    // leaves them on the list. SetRecord(2, b) stamps PoolIndex 2. Because slot 2 is on top, the
    // next pop returns b. PopFreeIndex then takes slots by number alone, and it returns −1 once
    // none are left.
    pool.Load();
    while (pool.IsAddParticle()) pool.AddParticle(nullptr);
    EXPECT_EQ(pool.Held(), 3);
    EXPECT_EQ(pool.Record(1), nullptr) << "a slot has no record until asked";
    EXPECT_EQ(pool.PopFreeParticle(), nullptr);
    EXPECT_EQ(pool.FreeCount(), 3) << "the slot stays free";
    auto* b = new CParticleTexture();
    pool.SetRecord(2, b);
    EXPECT_EQ(b->PoolIndex, 2);
    EXPECT_EQ(pool.PopFreeParticle(), b);
    EXPECT_EQ(pool.PopFreeIndex(), 1);
    pool.PushFreeParticle(b);
    EXPECT_EQ(pool.PopFreeIndex(), 2);
    EXPECT_EQ(pool.PopFreeIndex(), 0);
    EXPECT_EQ(pool.PopFreeIndex(), -1);
}

TEST(EmbervanePool, ResizeEmptiesAndKeepsNewCapacity)
{
    // ResizeCollection(0) drops the held record and leaves no room. Resizing to 5 reports 5 slots
    // with room to add. None hold records, so a pop yields nullptr.
    ParticleCollection pool(nullptr, 2);
    pool.AddParticle(new CParticleTexture());
    pool.ResizeCollection(0);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Held(), 0);
    EXPECT_FALSE(pool.IsAddParticle());
    pool.ResizeCollection(5);
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_TRUE(pool.IsAddParticle());
    EXPECT_EQ(pool.PopFreeParticle(), nullptr);
}

class EmbervaneModelParticle : public embervane_test::EmbervaneTest {};

TEST_F(EmbervaneModelParticle, OpacityAtThresholdDrawsNothing)
{
    // An opacity of 0.01 draws nothing, yet Render still moves the model to the particle's
    // position and Y angle. With both opacities above the threshold, one call issues two draws.
    auto* model = new qelgame::CStaticObject3D(core.get());
    ASSERT_GT(model->LoadModel(L"test_models.QELM", L"star", 11, 0), 0);
    CParticleModel p(model);
    p.IsAlive = true;
    p.Position = {5, 0, 7};
    p.Rotation = 0.25f;
    p.OpacityNormal = 0.01f;
    p.OpacityOverlay = 0.0f;
    const auto draws = Device()->DrawCount();
    p.Render();
    EXPECT_EQ(Device()->DrawCount(), draws) << "0.01 is not above the threshold";
    EXPECT_EQ(model->GetPosition3D(), qelmath::Vec3(5, 0, 7));
    EXPECT_FLOAT_EQ(model->GetAngleAxisY(), 0.25f);
    p.OpacityNormal = 0.5f;
    p.OpacityOverlay = 0.3f;
    p.Render();
    EXPECT_EQ(Device()->DrawCount(), draws + 2) << "a normal and an overlay pass";
    delete model;
}

TEST_F(EmbervaneModelParticle, WithoutModelDrawsNothing)
{
    // With no model, Render reports 0 and draws nothing.
    CParticleModel p(nullptr);
    p.IsAlive = true;
    EXPECT_EQ(p.Render(), 0);
}

} // namespace
