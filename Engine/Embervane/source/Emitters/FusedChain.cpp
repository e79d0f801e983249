// SPDX-License-Identifier: GPL-3.0-or-later
#include "Emitters/FusedChain.h"

#include <array>
#include <typeinfo>
#include <utility>
#include "Modifiers/ModifierCollection.h"

namespace Embervane {

// The loop kernels' signatures (restrict dropped: it does not change a function's type).
struct CFusedChain::SKernels {
    using FBlend = void (*)(size_t, const SPlan&, const SParticleBlock&, const float*, float*, float*, float*,
                            float*, float*, float*, float*);
    using FScan = bool (*)(size_t, float, const SPlan&, const SParticleBlock&, const float*, const float*,
                           const float*, float*, float*, float*, float*, float*, float*, float*, bool&);
    using FMove = void (*)(size_t, float, const SPlan&, const SParticleBlock&, float*, float*, float*, float*,
                           float*, float*, float*, float*, float*, float*, float*, float*, const float*, float*,
                           float*, float*);
    // Indexed by BlendIndex: 0 with neither blend, 1 with scale only, 2 with colour only, 3 with
    // both. Blend skips an entry that is null.
    FBlend blends[4];
    // Indexed by BlendIndex like blends, so the death scan also applies whichever blends the plan
    // holds.
    FScan scans[4];
    // The first kStepKinds entries are the moves without drag and the next kStepKinds are the
    // moves with drag. For example, damping then gravity with drag uses entry kStepKinds + 4.
    std::array<FMove, 2 * kStepKinds> moves;
};

namespace {

using F = SParticleBlock;

// The baseline build of the loops, for every x86-64 processor.
namespace base {
#include "Emitters/FusedChainKernels.inl"
} // namespace base

#if defined(__x86_64__)
// The same loops with AVX2: eight floats a register instead of four. Only the
// instruction set changes (no fused multiply-add: -ffp-contract=off, and FMA
// is not enabled), so every result is the same to the bit.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
#include "Emitters/FusedChainKernels.inl"
} // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// And with AVX-512: sixteen floats a register (the same operations again).
// (clang takes the instruction sets as a function's target; the register width
// it prefers is its own choice.)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512vl,avx512bw,avx512dq"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512vl,avx512bw,avx512dq,prefer-vector-width=512")
#endif
namespace avx512 {
#include "Emitters/FusedChainKernels.inl"
} // namespace avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// Asked at run time, not at compile time. __builtin_cpu_init comes first because this runs during
// static initialisation, where the processor data may not be set up yet.
bool HasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
// Needs all four extensions that the avx512 kernels are compiled for. If any one is missing, this
// level is refused.
bool HasAvx512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512vl") != 0 &&
           __builtin_cpu_supports("avx512bw") != 0 && __builtin_cpu_supports("avx512dq") != 0;
}
#else
namespace avx2 = base;
namespace avx512 = base;
// Off x86-64 both answers are false, and avx2 and avx512 are names for base, so every choice ends
// at the baseline loops.
bool HasAvx2() { return false; }
bool HasAvx512() { return false; }
#endif

// Worked out once, in file order before g_loops below, which reads them during its own
// initialisation.
const bool g_hasAvx2 = HasAvx2();
const bool g_hasAvx512 = HasAvx512();

// Steps down one level at a time. Avx512 asked on a processor with only AVX2 gives Avx2; on one
// with neither, Avx512 becomes Avx2 and then Baseline. Baseline is always returned as it is.
CFusedChain::ELoops Supported(CFusedChain::ELoops asked)
{
    using L = CFusedChain::ELoops;
    if (asked == L::Avx512 && !g_hasAvx512) asked = L::Avx2;
    if (asked == L::Avx2 && !g_hasAvx2) asked = L::Baseline;
    return asked;
}

// Any value outside the three named ones falls through to the baseline table.
const CFusedChain::SKernels& KernelsOf(CFusedChain::ELoops loops)
{
    switch (loops) {
    case CFusedChain::ELoops::Avx512: return avx512::kKernels;
    case CFusedChain::ELoops::Avx2: return avx2::kKernels;
    case CFusedChain::ELoops::Baseline: break;
    }
    return base::kKernels;
}

// Starts at the widest the processor runs. This choice is shared by every CFusedChain.
CFusedChain::ELoops g_loops = Supported(CFusedChain::ELoops::Avx512);

} // namespace

// Returns the choice in force before, so a caller can put it back. Chains only pick up the new
// table at their next Plan.
CFusedChain::ELoops CFusedChain::SetLoops(ELoops loops)
{
    const ELoops was = g_loops;
    g_loops = Supported(loops);
    return was;
}

bool CFusedChain::Plan(ModifierCollection& chain, float dt)
{
    // The table is taken anew on every Plan, so a SetLoops between frames applies from the next
    // frame.
    m_kernels = &KernelsOf(g_loops);
    // Only the flags are cleared. Fields of m_plan left from an earlier frame stay, but only
    // flagged parts and the chosen steps are used.
    m_color = m_scale = false;
    ESteps steps[2] = {kNone, kNone};
    int count = 0;
    for (int k = 0; k < chain.Count(); ++k) {
        CModifier* m = chain[k];
        if (!m->Enabled) continue;  // does nothing
        // Any other modifier type anywhere in the chain refuses the whole chain.
        const int kind = m->GetType();
        if (kind != ColorModifierType && kind != ScaleModifierType && kind != LinearGravityModifierType &&
            kind != DampingModifierType)
            return false;
        // An exact class match: a derived class that reports one of these four types fails every
        // test below and reaches the refusal.
        const std::type_info& type = typeid(*m);  // the class itself, not one derived from it
        // A second colour modifier (and likewise a second scale modifier) reaches the else and
        // refuses the chain.
        if (type == typeid(CColorModifier) && !m_color) {
            m_color = true;
            m_plan.color = static_cast<const CColorModifier*>(m)->AtLife();
        } else if (type == typeid(CScaleModifier) && !m_scale) {
            m_scale = true;
            m_plan.scale = static_cast<const CScaleModifier*>(m)->AtLife();
        } else if (type == typeid(CLinearGravityModifier) && count < 2 && steps[0] != kGravity) {
            // The step is worked out for this dt, so the plan only holds for the frame it was made
            // for.
            m_plan.gravity = static_cast<const CLinearGravityModifier*>(m)->AtStep(dt);
            steps[count++] = kGravity;
        } else if (type == typeid(CDampingModifier) && count < 2 && steps[0] != kDamping) {
            m_plan.damping = static_cast<const CDampingModifier*>(m)->AtStep(dt);
            steps[count++] = kDamping;
        } else {
            return false;
        }
    }
    // With no steps, steps[0] is still kNone; with one step it is that step; with two, the order
    // picks the kind. For example, damping then gravity gives kDampingGravity.
    m_steps = count < 2 ? steps[0] : steps[0] == kGravity ? kGravityDamping : kDampingGravity;
    return true;
}

// Needs a Plan that returned true, since m_kernels is read here. The kernel writes drag for Move
// to use.
bool CFusedChain::ScanAndBlend(const SParticleBlock& b, float dt, bool& drag) const
{
    float* const* f = b.f;
    return m_kernels->scans[BlendIndex()](b.count, dt, m_plan, b, f[F::Age], f[F::LiveTime], f[F::Resistance], f[F::R], f[F::G],
                                f[F::B], f[F::SX], f[F::SZ], f[F::RSX], f[F::RSZ], drag);
}

// Reads the life fractions already held in b.life rather than working them out from Age.
void CFusedChain::Blend(const SParticleBlock& b) const
{
    float* const* f = b.f;
    if (SKernels::FBlend blend = m_kernels->blends[BlendIndex()])
        blend(b.count, m_plan, b, b.life, f[F::R], f[F::G], f[F::B], f[F::SX], f[F::SZ], f[F::RSX], f[F::RSZ]);
}

// For example, gravity then damping without drag calls entry 3; with drag it calls entry
// kStepKinds + 3.
void CFusedChain::Move(const SParticleBlock& b, float dt, bool drag) const
{
    float* const* f = b.f;
    m_kernels->moves[(drag ? kStepKinds : 0) + static_cast<size_t>(m_steps)](
        b.count, dt, m_plan, b, f[F::PX], f[F::PY], f[F::PZ], f[F::VX], f[F::VY], f[F::VZ], f[F::IX], f[F::IY],
        f[F::IZ], f[F::FX], f[F::FY], f[F::FZ], f[F::Resistance], f[F::Rotation], f[F::RotationRate], f[F::Age]);
}

} // namespace Embervane
