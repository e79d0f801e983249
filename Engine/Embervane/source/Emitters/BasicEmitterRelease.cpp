// SPDX-License-Identifier: GPL-3.0-or-later
// Releasing particles: ticks, the values a particle is given, its start
// place, and the shifts and counts that go with the live list.
#include "Emitters/BasicEmitter.h"

#include <algorithm>
#include "Particles/Particle.h"
#include "Particles/ParticleCollection.h"
#include "Values/RandomHelpers.h"
#include "qelgame/StaticObject3D.h"

namespace Embervane {

void CBasicEmitter::TickEmitter(float age)
{
    RecordsIn();
    const int n = ParticlesPerTick.Sample();
    for (int i = 0; i < n; ++i) {
        const int slot = m_pool->PopFreeIndex();
        if (slot < 0) break;  // the pool is exhausted; live particles are never stolen
        // The particle is made up in one record and stored in the arrays;
        // it starts where its slot's last life ended (see NextParticleParameters).
        CParticle& p = m_releaseRecord;
        p.PoolIndex = slot;
        p.Position = m_lastPosition[static_cast<size_t>(slot)];
        ReleaseParticle(&p, age);
    }
    RecordsOut();
}

void CBasicEmitter::ReleaseParticle(CParticle* p, float age)
{
    p->Rotation = GetAngleAxisY() + ReleaseRotation.Sample();

    p->RotationRate = RotationVector.Sample();
    if (IsRotationBilateral) p->RotationRate *= RandomBool() ? 1.0f : -1.0f;

    // Quads lie in the X-Z plane: the Y scale is always 1.
    ReleaseScale.Value.y = 1.0f;
    ReleaseScale.Variation.y = 1.0f;
    float dx = 0.0f, dz = 0.0f;
    if (ReleaseScale.Variation.z == ReleaseScale.Variation.x) {
        dx = dz = RandomFloat(-ReleaseScale.Variation.x, ReleaseScale.Variation.x);
    } else {
        dx = RandomFloat(-ReleaseScale.Variation.x, ReleaseScale.Variation.x);
        dz = RandomFloat(-ReleaseScale.Variation.z, ReleaseScale.Variation.z);
    }
    p->Scale = qelmath::Vec3(ReleaseScale.Value.x + dx, 1.0f, ReleaseScale.Value.z + dz);
    p->ReleaseScale = p->Scale;

    // A share of the effect's movement since the last frame; a frame without
    // movement still passes on the last movement of the three frames before.
    m_inertia[0] = ((GetPosition3D() + EmitterPosition) - m_emissionPoint) * ParticleInertionPercent;
    const qelmath::Vec3 zero;
    p->Speed = zero;
    for (const qelmath::Vec3& e : m_inertia) {
        if (!(e == zero)) { p->Speed = e; break; }
    }
    p->Speed.x += ReleaseSpeed.Value.x + RandomFloat(-ReleaseSpeed.Variation.x, ReleaseSpeed.Variation.x);
    p->Speed.z += ReleaseSpeed.Value.z + RandomFloat(-ReleaseSpeed.Variation.z, ReleaseSpeed.Variation.z);

    p->Impulse = ReleaseImpulse.Sample();
    p->Resistance = ReleaseResistance.Sample();
    p->OpacityNormal = ReleaseOpacityNormal.Sample() * m_emitterAlpha;
    p->OpacityOverlay = ReleaseOpacityOverlay.Sample() * m_emitterAlpha;
    p->Color = ReleaseMaskColor.Sample();
    p->Smoothing = Smoothing;
    p->Age = age;
    const float life = ParticleLiveTime.Sample();
    p->LiveTime = life < 0.0f ? 0.0f : life;
    p->IsAlive = true;
    NextParticleParameters(p);
    if (m_arrays.Append(*p)) {
        ++m_liveCount;
        if (!(p->OpacityOverlay == 0.0f)) m_overlayZero = false;
    }
}

void CBasicEmitter::NextParticleParameters(CParticle* p)
{
    // The effect's matrix places the particles: its position is not added.
    p->Position = EmitterPosition;
    if (!(OffsetStartPosition == qelmath::Vec3())) {
        p->Position.x += RandomFloat(-OffsetStartPosition.x, OffsetStartPosition.x);
        p->Position.z += RandomFloat(-OffsetStartPosition.z, OffsetStartPosition.z);
    }
}

void CBasicEmitter::AddPosition3DParticle(const qelmath::Vec3& d)
{
    ShiftParticles(d, true, true, true);
}

void CBasicEmitter::AddPositionX3DParticle(float d) { ShiftParticles({d, 0, 0}, true, false, false); }
void CBasicEmitter::AddPositionY3DParticle(float d) { ShiftParticles({0, d, 0}, false, true, false); }
void CBasicEmitter::AddPositionZ3DParticle(float d) { ShiftParticles({0, 0, d}, false, false, true); }

void CBasicEmitter::ShiftParticles(const qelmath::Vec3& d, bool x, bool y, bool z)
{
    RecordsIn();
    const SParticleBlock all = m_arrays.All();
    for (size_t i = 0; i < all.count; ++i) {
        if (x) all.f[SParticleBlock::PX][i] += d.x;
        if (y) all.f[SParticleBlock::PY][i] += d.y;
        if (z) all.f[SParticleBlock::PZ][i] += d.z;
    }
    RecordsOut();
}

int CBasicEmitter::GetCalculateMaxCountParticles()
{
    const double perTick = static_cast<double>(ParticlesPerTick.Value) + ParticlesPerTick.Variation;
    const double life = static_cast<double>(ParticleLiveTime.Value) + ParticleLiveTime.Variation;
    const double n = perTick * TicksPerSecond * life;
    // Out-of-range doubles must not reach the int conversion.
    if (!(n >= 0.0)) return 2;
    if (n > kMaxParticlesCount) return kMaxParticlesCount;
    return static_cast<int>(n) + 2;
}

void CBasicEmitter::ReCalculateNewCountParticles() { SetNewParticlesCount(GetCalculateMaxCountParticles()); }

void CBasicEmitter::SetModelParent(qelgame::CBaseGeometryObject* parent)
{
    m_modelParent = parent;
    if (m_model && m_model->GetParent() != parent) m_model->SetParent(parent);
}

} // namespace Embervane
