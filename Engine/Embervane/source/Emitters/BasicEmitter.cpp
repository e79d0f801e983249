// SPDX-License-Identifier: GPL-3.0-or-later
#include "Emitters/BasicEmitter.h"

#include <algorithm>
#include "Modifiers/ModifierCollection.h"
#include "Particles/Particle.h"
#include "Particles/ParticleCollection.h"
#include "Values/RandomHelpers.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace Embervane {

CBasicEmitter::CBasicEmitter(qelgame::CGameCore* core, int particlesCount)
    : qelgame::CBaseGeometryObject(core, nullptr)
{
    SetScale(qelmath::Vec3(1, 1, 1));
    SetPosition3D(qelmath::Vec3(0, 0, 0));
    SetAngleAxisX(0.0f);
    SetAngleAxisY(0.0f);
    SetAngleAxisZ(0.0f);
    m_pool = new ParticleCollection(core, particlesCount);
    m_modifiers = new ModifierCollection();
    // Every emitter, clones included, restarts the sequence from the clock.
    RandomSeed();
}

CBasicEmitter::~CBasicEmitter()
{
    delete m_pool;
    delete m_modifiers;
    delete m_model;
    ReleaseBuffers();
    m_texture.Release();
}

qelcore::CRenderSystem* CBasicEmitter::RenderSystem() const
{
    return m_core ? m_core->GetRender() : nullptr;
}

int CBasicEmitter::ParticlesCount() const { return m_pool->Count(); }

void CBasicEmitter::Start(int clear)
{
    m_effectTime = 0.0f;
    m_workEnd = false;
    m_tickAccumulator = 0.0f;
    Enabled = true;
    if (clear) ClearParticle();
}

void CBasicEmitter::Stop(int clear)
{
    m_workEnd = true;
    if (clear) ClearParticle();
}

void CBasicEmitter::Clear()
{
    ClearParticle();
    m_effectTime = 0.0f;
    m_workEnd = false;
}

void CBasicEmitter::ClearParticle()
{
    // IsAlive stays as it was: only the lists change hands.
    RecordsIn();
    const SParticleBlock all = m_arrays.All();
    for (size_t i = 0; i < all.count; ++i) {
        const int slot = m_arrays.Slot(i);
        m_lastPosition[static_cast<size_t>(slot)] = {all.f[SParticleBlock::PX][i], all.f[SParticleBlock::PY][i],
                                                     all.f[SParticleBlock::PZ][i]};
        m_pool->PushFreeIndex(slot);
    }
    m_arrays.Clear();
    m_liveCount = 0;
    RecordsOut();
}

int CBasicEmitter::Update(float dt, qelgame::CMouseCursor*)
{
    RecordsIn();
    m_emitting = false;
    if (m_running && Enabled && !m_workEnd)
        RunEmissionWindow(dt);
    else
        m_tickAccumulator = 0.0f;

    m_emissionPoint = GetPosition3D() + EmitterPosition;
    m_inertia[3] = m_inertia[2];
    m_inertia[2] = m_inertia[1];
    m_inertia[1] = m_inertia[0];

    if (!m_arrays.Empty()) UpdateParticles(dt);
    RecordsOut();
    return 0;
}

void CBasicEmitter::RunEmissionWindow(float dt)
{
    const float s = EmitStartTime;
    const float l = EmitLiveTime;
    const float t = m_effectTime;
    if (s > 0.0f && t < s) return;  // the window has not opened yet

    bool emitting = true;
    if (l > 0.0f) {
        emitting = t < s + l;
        if (t >= s + l) m_workEnd = true;
    }
    m_emitting = emitting;

    float a = m_tickAccumulator - dt;
    if (!emitting || !(TicksPerSecond > 0.0f)) {
        // A rate of 0 or below releases nothing (a negative one would never
        // bring the accumulator back above 0).
        a = 0.0f;
    } else if (a < 0.0f) {
        const float period = 1.0f / TicksPerSecond;
        // Each particle released now is integrated once more this frame, so
        // it is released aged (time since its tick) - dt.
        // A rate so high that a period no longer moves the accumulator (or
        // needs more ticks than any pool holds) ends the frame's ticks.
        int ticks = 0;
        do {
            TickEmitter(-a - dt);
            const float next = a + period;
            if (!(next > a) || ++ticks >= kMaxParticlesCount) {
                a = 0.0f;
                break;
            }
            a = next;
        } while (a < 0.0f);
    }
    m_tickAccumulator = a;
}

} // namespace Embervane
