// SPDX-License-Identifier: GPL-3.0-or-later
// The per-frame pass over the live particles: one walk in runs of kRun.
// Per run: deaths (the survivors move down and keep their release order),
// the life fractions, each modifier over the run, motion, then the quads (a
// common chain runs in the same loop as motion: CFusedChain). A particle sees
// the same steps in the same order as when each stage ran over all particles:
// modifiers keep no per-particle state and touch only their particle.
#include "Emitters/BasicEmitter.h"

#include <algorithm>
#include <cmath>
#include "Emitters/QuadWriter.h"
#include "Modifiers/ModifierCollection.h"
#include "Particles/ParticleCollection.h"

namespace Embervane {

namespace {

using F = SParticleBlock;

// One step of motion over n particles, with or without drag; restrict: the
// fields are separate arrays. Kept out of line: so the loop vectorises.
template <bool kDrag>
[[gnu::noinline]] void Move(size_t n, float dt, float* __restrict px, float* __restrict py, float* __restrict pz,
          float* __restrict vx, float* __restrict vy, float* __restrict vz, const float* __restrict ix,
          const float* __restrict iy, const float* __restrict iz, float* __restrict fx, float* __restrict fy,
          float* __restrict fz, const float* __restrict resistance, float* __restrict rotation,
          const float* __restrict rotationRate, float* __restrict age)
{
    for (size_t i = 0; i < n; ++i) {
        IntegrateStep(dt, px[i], py[i], pz[i], vx[i], vy[i], vz[i], ix[i], iy[i], iz[i], fx[i], fy[i], fz[i],
                      resistance[i], rotation[i], rotationRate[i], age[i], kDrag);
    }
}

// True when some of n values is other than 0 (NaN counts).
[[gnu::noinline]] bool AnyNonZero(const float* __restrict v, size_t n)
{
    int any = 0;
    for (size_t i = 0; i < n; ++i) any |= !(v[i] == 0.0f);
    return any != 0;
}

// True when some of n angles differs from the one its sine and cosine were
// worked out for (NaN differs from itself, as in CParticle::CosSinOf).
[[gnu::noinline]] bool AnyTurned(const float* __restrict rotation, const float* __restrict angle, size_t n)
{
    int any = 0;
    for (size_t i = 0; i < n; ++i) any |= !(rotation[i] == angle[i]);
    return any != 0;
}

// The effect's opacity on both opacities (x 1 changes no value: skipped).
[[gnu::noinline]] void Fade(size_t n, float alpha, float* __restrict normal, float* __restrict overlay)
{
    for (size_t i = 0; i < n; ++i) {
        normal[i] *= alpha;
        overlay[i] *= alpha;
    }
}

// The effect's opacity, then motion; with a fused chain, its speed steps in
// the same loop as motion (they write neither opacity).
// drag: some particle of the run has a resistance.
void Move(const SParticleBlock& b, float dt, float alpha, bool drag, const CFusedChain* fused)
{
    float* const* f = b.f;
    if (alpha != 1.0f) Fade(b.count, alpha, f[F::OpacityNormal], f[F::OpacityOverlay]);
    if (fused)
        fused->Move(b, dt, drag);
    else if (drag)
        Move<true>(b.count, dt, f[F::PX], f[F::PY], f[F::PZ], f[F::VX], f[F::VY], f[F::VZ], f[F::IX], f[F::IY],
                   f[F::IZ], f[F::FX], f[F::FY], f[F::FZ], f[F::Resistance], f[F::Rotation], f[F::RotationRate],
                   f[F::Age]);
    else
        Move<false>(b.count, dt, f[F::PX], f[F::PY], f[F::PZ], f[F::VX], f[F::VY], f[F::VZ], f[F::IX], f[F::IY],
                    f[F::IZ], f[F::FX], f[F::FY], f[F::FZ], f[F::Resistance], f[F::Rotation], f[F::RotationRate],
                    f[F::Age]);
}

[[gnu::noinline]] void LifeFractions(size_t n, const float* __restrict age, const float* __restrict life, float* __restrict out)
{
    for (size_t i = 0; i < n; ++i) out[i] = age[i] / life[i];
}

// True when some of n particles dies this frame; drag: whether some has a
// resistance; with fractions, their life fractions too (one pass for all).
[[gnu::noinline]] bool AnyDeath(const float* __restrict age, const float* __restrict life,
                                const float* __restrict resistance, size_t n, float dt, float* __restrict fractions,
                                bool& drag)
{
    int any = 0, resisted = 0;
    if (fractions) {
        for (size_t i = 0; i < n; ++i) {
            any |= life[i] <= dt + age[i];
            resisted |= !(resistance[i] == 0.0f);
            fractions[i] = age[i] / life[i];
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
            any |= life[i] <= dt + age[i];
            resisted |= !(resistance[i] == 0.0f);
        }
    }
    drag = resisted != 0;
    return any != 0;
}

} // namespace

size_t CBasicEmitter::RemoveDead(size_t begin, size_t end, size_t kept, float dt)
{
    const float* age = m_arrays.Field(F::Age);
    const float* life = m_arrays.Field(F::LiveTime);
    for (size_t i = begin; i < end; ++i) {
        if (life[i] <= dt + age[i]) {
            const int slot = m_arrays.Slot(i);
            m_lastPosition[static_cast<size_t>(slot)] = {m_arrays.Field(F::PX)[i], m_arrays.Field(F::PY)[i],
                                                         m_arrays.Field(F::PZ)[i]};
            if (m_recordsOut)
                if (CParticle* r = m_pool->Record(slot)) r->IsAlive = false;
            m_pool->PushFreeIndex(slot);
            --m_liveCount;
        } else {
            if (kept != i) m_arrays.Move(i, kept);
            ++kept;
        }
    }
    return kept;
}

void CBasicEmitter::UpdateParticles(float dt)
{
    const bool textured = ParticleType == ParticleTextureType && m_positionBuffer.IsValid();
    if (textured) LockVertices(m_arrays.Size());
    // Quads past the pool or past the locked buffers are not written.
    const size_t quads = textured ? static_cast<size_t>(std::max(0, std::min(m_pool->Count(), m_lockedQuads))) : 0;
    const float alpha = m_emitterAlpha;
    const bool modifiers = m_modifiers->Count() > 0;
    // The common chains run in the same loop as motion.
    const CFusedChain* fused = modifiers && m_fused.Plan(*m_modifiers, dt) ? &m_fused : nullptr;
    // The overlay colours are written only in a frame where some particle has
    // an overlay opacity; the runs before the first such particle catch up then.
    // Once a frame has found none, only a release, a modifier outside the
    // fused chain, the records or an opacity of inf or NaN can bring one back
    // (0 x alpha stays 0 otherwise): until then the scan is skipped.
    bool overlay = false;
    if ((modifiers && !fused) || !std::isfinite(alpha)) m_overlayZero = false;
    const size_t n = m_arrays.Size();
    const float* age = m_arrays.Field(F::Age);
    const float* life = m_arrays.Field(F::LiveTime);
    const float* resistance = m_arrays.Field(F::Resistance);
    size_t kept = 0;
    for (size_t begin = 0; begin < n; begin += kRun) {
        const size_t first = kept, end = std::min(n, begin + kRun);
        // Most runs have no death: one scan, and the drag and the fractions (or
        // a fused chain's blends) come with it. Survivors keep them when moved down.
        bool deaths = true, fractions = false, blended = false, drag = false;
        SParticleBlock run;
        if (kept == begin) {
            run = m_arrays.Block(begin, end);
            deaths = fused ? fused->ScanAndBlend(run, dt, drag)
                           : AnyDeath(age + begin, life + begin, resistance + begin, end - begin, dt,
                                      modifiers ? m_lifeFraction : nullptr, drag);
            blended = fused != nullptr;
            fractions = modifiers && !deaths;
        }
        if (!deaths) {
            kept = end;
        } else {
            kept = RemoveDead(begin, end, kept, dt);
            drag = AnyNonZero(resistance + first, kept - first);
            run = m_arrays.Block(first, kept);
        }
        // Both paths above fill run (without a death kept == begin); zeroing it per run would cost
        // the hot loop for nothing.
        // cppcheck-suppress uninitStructMember
        if (run.count == 0) continue;
        if (modifiers && !blended) {
            if (!fractions) LifeFractions(run.count, run.f[F::Age], run.f[F::LiveTime], m_lifeFraction);
            run.life = m_lifeFraction;
            if (fused)
                fused->Blend(run);
            else
                m_modifiers->RunProcessors(dt, run);
        }
        Move(run, dt, alpha, drag, fused);
        if (first >= quads) continue;
        const SParticleBlock drawn = m_arrays.Block(first, std::min(kept, quads));
        if (!overlay && !m_overlayZero && AnyNonZero(drawn.f[F::OpacityOverlay], drawn.count)) {
            overlay = true;
            WriteQuads(m_arrays.Block(0, first), 0, false, true);
        }
        WriteQuads(drawn, first, true, overlay);
    }
    m_arrays.Truncate(kept);
    // Every live particle was looked at and none has an overlay opacity.
    if (!overlay && textured && kept <= quads) m_overlayZero = true;
    if (textured) UnlockVertices(std::min(kept, quads), overlay);
}

void CBasicEmitter::WriteQuads(const SParticleBlock& b, size_t first, bool shape, bool overlay)
{
    const CQuadWriter writer = QuadWriter();
    float* const* f = b.f;
    if (!shape) {
        for (size_t i = 0; i < b.count; ++i) writer.WriteOverlay(first + i, f[F::OpacityOverlay][i]);
        return;
    }
    // The angles first, in a loop of their own: the calls overlap better
    // than between the stores of the quads. Most particles do not turn: a
    // wide compare finds the stretches where some did.
    constexpr size_t kStretch = 64;
    for (size_t begin = 0; begin < b.count; begin += kStretch) {
        const size_t end = std::min(b.count, begin + kStretch);
        if (!AnyTurned(f[F::Rotation] + begin, f[F::CosAngle] + begin, end - begin)) continue;
        for (size_t i = begin; i < end; ++i)
            CParticle::CosSinOf(f[F::Rotation][i], f[F::CosAngle][i], f[F::Cos][i], f[F::Sin][i]);
    }
    writer.WriteRun(first, b.count, f[F::PX], f[F::PY], f[F::PZ], f[F::SX], f[F::SZ], f[F::Cos], f[F::Sin], f[F::R],
                    f[F::G], f[F::B], f[F::OpacityNormal]);
    if (overlay) {
        const float* opacity = f[F::OpacityOverlay];
        for (size_t i = 0; i < b.count; ++i) writer.WriteOverlay(first + i, opacity[i]);
    }
}

} // namespace Embervane
