#include "Emitters/BasicEmitter.h"

#include <algorithm>
#include "Emitters/QuadWriter.h"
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
    for (CParticle* p : m_live) m_pool->PushFreeParticle(p);
    m_live.clear();
    m_liveCount = 0;
}

int CBasicEmitter::Update(float dt, qelgame::CMouseCursor*)
{
    m_emitting = false;
    if (m_running && Enabled && !m_workEnd)
        RunEmissionWindow(dt);
    else
        m_tickAccumulator = 0.0f;

    m_emissionPoint = GetPosition3D() + EmitterPosition;
    m_inertia[3] = m_inertia[2];
    m_inertia[2] = m_inertia[1];
    m_inertia[1] = m_inertia[0];

    if (!m_live.empty()) UpdateParticles(dt);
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

void CBasicEmitter::UpdateParticles(float dt)
{
    const bool textured = ParticleType == ParticleTextureType && m_positionBuffer.IsValid();
    if (textured) LockVertices();
    const CQuadWriter writer = QuadWriter();
    // Quads past the pool or past the locked buffers are not written.
    const size_t quads = static_cast<size_t>(std::min(m_pool->Count(), writer.Quads()));
    const float alpha = m_alpha;

    // One pass in blocks small enough to stay in the first-level cache. Per
    // block: deaths (the others keep their release order), then each modifier
    // over the survivors, then motion and the quad. A particle sees the same
    // steps in the same order as when each stage ran over all particles:
    // modifiers keep no per-particle state and touch only their particle.
    constexpr size_t kBlock = 128;
    CParticle** live = m_live.data();
    const size_t n = m_live.size();
    size_t kept = 0;
    for (size_t begin = 0; begin < n; begin += kBlock) {
        const size_t end = std::min(n, begin + kBlock);
        const size_t first = kept;
        for (size_t i = begin; i < end; ++i) {
            CParticle* p = live[i];
            if (p->LiveTime <= dt + p->Age) {
                p->IsAlive = false;
                m_pool->PushFreeParticle(p);
                --m_liveCount;
            } else {
                live[kept++] = p;
            }
        }
        m_modifiers->RunProcessors(dt, live + first, kept - first);
        for (size_t i = first; i < kept; ++i) {
            CParticle* p = live[i];
            p->OpacityNormal *= alpha;
            p->OpacityOverlay *= alpha;
            p->Integrate(dt, 0);
        }
        if (!textured) continue;
        // The angles first, in a loop of their own: the calls overlap better
        // than between the stores of the quads.
        const size_t written = std::min(kept, quads);
        for (size_t i = first; i < written; ++i) live[i]->UpdateCosSin();
        for (size_t i = first; i < written; ++i) writer.Write(*live[i], i);
    }
    m_live.resize(kept);
    if (textured) UnlockVertices();
}

} // namespace Embervane
