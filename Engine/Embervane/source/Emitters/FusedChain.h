// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common chains in two loops per run instead of one per modifier: colour
// and scale over the life with the death scan; linear gravity and damping in
// chain order with motion (Integrate). These modifiers write separate fields
// (colour, scale, speed) and motion comes after all of them, so every field
// sees the same operations in the same order as when each modifier makes its
// own pass: the results are the same to the bit.
#include <cstddef>
#include "Modifiers/ColorModifier.h"
#include "Modifiers/DampingModifier.h"
#include "Modifiers/LinearGravityModifier.h"
#include "Modifiers/ScaleModifier.h"

namespace Embervane {

class ModifierCollection;

class CFusedChain {
public:
    // True when this pass can run the chain this frame: every enabled
    // modifier is a colour, scale, linear gravity or damping modifier, with at
    // most one colour, one scale and two speed steps.
    bool Plan(ModifierCollection& chain, float dt);
    // The death scan of a run (true when some particle dies this frame; drag:
    // some particle has a resistance) with the colour and scale blends applied
    // on the way. A blend is a function of the life fraction alone: the
    // survivors keep their values when moved down, the dying are dropped.
    bool ScanAndBlend(const SParticleBlock& run, float dt, bool& drag) const;
    // The colour and scale blends over a run of live particles (life fractions set).
    void Blend(const SParticleBlock& run) const;
    // The speed steps in chain order and motion over a run of live particles.
    void Move(const SParticleBlock& run, float dt, bool drag) const;

    // The instruction set of the loops: the widest the processor runs is
    // chosen at load; a narrower one can be asked for (tests compare them, the
    // benchmark measures them). Asking for one the processor lacks gives the
    // widest below it. Returns the previous choice.
    enum class ELoops { Baseline, Avx2, Avx512 };
    static ELoops SetLoops(ELoops loops);

    // The speed steps in chain order: none, gravity, damping, gravity then damping, damping then gravity.
    enum ESteps { kNone, kGravity, kDamping, kGravityDamping, kDampingGravity, kStepKinds };

    struct SPlan {
        CColorModifier::LifeBlend color{};
        CScaleModifier::LifeBlend scale{};
        CLinearGravityModifier::Step gravity{};
        CDampingModifier::Step damping{};
    };

    struct SKernels;

private:
    size_t BlendIndex() const { return (m_color ? 2u : 0u) + (m_scale ? 1u : 0u); }

    SPlan m_plan;
    const SKernels* m_kernels = nullptr;  // chosen by Plan
    bool m_color = false;
    bool m_scale = false;
    ESteps m_steps = kNone;
};

} // namespace Embervane
