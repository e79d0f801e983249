// SPDX-License-Identifier: GPL-3.0-or-later
// The fused chain's loops, included by FusedChain.cpp once for each
// instruction set it is built for (inside a namespace of its own): the same
// source, the same operations in the same order, only wider registers.
// Included after every header it needs: the headers' inline functions keep the
// library's baseline target and inline into these loops.

// The life blends over a run (restrict: the fields are separate arrays; out
// of line, so the loop vectorises).
template <bool kColor, bool kScale>
[[gnu::noinline]] void Blend(size_t n, const CFusedChain::SPlan& plan, const SParticleBlock& b,
    const float* __restrict life, float* __restrict r, float* __restrict g, float* __restrict bl,
    float* __restrict sx, float* __restrict sz, float* __restrict rsx, float* __restrict rsz)
{
    const auto color = plan.color;
    const auto scale = plan.scale;
    float* const* f = b.f;  // fields the blends neither read nor write
    for (size_t i = 0; i < n; ++i) {
        const SParticleRef p{f[F::PX][i], f[F::PY][i], f[F::PZ][i], f[F::VX][i], f[F::VY][i], f[F::VZ][i],
                             f[F::IX][i], f[F::IY][i], f[F::IZ][i], r[i], g[i], bl[i], f[F::OpacityNormal][i],
                             f[F::OpacityOverlay][i], sx[i], f[F::SY][i], sz[i], rsx[i], f[F::RSY][i], rsz[i],
                             f[F::Rotation][i], f[F::RotationRate][i], f[F::Age][i], f[F::LiveTime][i]};
        if constexpr (kColor) color(p, life[i]);
        if constexpr (kScale) scale(p, life[i]);
    }
}

// The speed steps in chain order, then motion, over a run.
template <bool kDrag, int kSteps>
[[gnu::noinline]] void StepAndMove(size_t n, float dt, const CFusedChain::SPlan& plan, const SParticleBlock& b,
    float* __restrict px, float* __restrict py, float* __restrict pz, float* __restrict vx, float* __restrict vy,
    float* __restrict vz, float* __restrict ix, float* __restrict iy, float* __restrict iz, float* __restrict fx,
    float* __restrict fy, float* __restrict fz, const float* __restrict resistance, float* __restrict rotation,
    float* __restrict rotationRate, float* __restrict age)
{
    const auto gravity = plan.gravity;
    const auto damping = plan.damping;
    float* const* f = b.f;  // fields the steps neither read nor write
    for (size_t i = 0; i < n; ++i) {
        const SParticleRef p{px[i], py[i], pz[i], vx[i], vy[i], vz[i], ix[i], iy[i], iz[i], f[F::R][i], f[F::G][i],
                             f[F::B][i], f[F::OpacityNormal][i], f[F::OpacityOverlay][i], f[F::SX][i], f[F::SY][i],
                             f[F::SZ][i], f[F::RSX][i], f[F::RSY][i], f[F::RSZ][i], rotation[i], rotationRate[i],
                             age[i], f[F::LiveTime][i]};
        if constexpr (kSteps == CFusedChain::kGravity) {
            gravity(p);
        } else if constexpr (kSteps == CFusedChain::kDamping) {
            damping(p);
        } else if constexpr (kSteps == CFusedChain::kGravityDamping) {
            gravity(p);
            damping(p);
        } else if constexpr (kSteps == CFusedChain::kDampingGravity) {
            damping(p);
            gravity(p);
        }
        IntegrateStep(dt, px[i], py[i], pz[i], vx[i], vy[i], vz[i], ix[i], iy[i], iz[i], fx[i], fy[i], fz[i],
                      resistance[i], rotation[i], rotationRate[i], age[i], kDrag);
    }
}

// The death scan of a run (true when some particle dies; drag: some has a
// resistance) with the life blends on the way.
template <bool kColor, bool kScale>
[[gnu::noinline]] bool ScanBlend(size_t n, float dt, const CFusedChain::SPlan& plan, const SParticleBlock& b,
    const float* __restrict age, const float* __restrict life, const float* __restrict resistance,
    float* __restrict r, float* __restrict g, float* __restrict bl, float* __restrict sx, float* __restrict sz,
    float* __restrict rsx, float* __restrict rsz, bool& drag)
{
    const auto color = plan.color;
    const auto scale = plan.scale;
    float* const* f = b.f;  // fields the blends neither read nor write
    int any = 0, resisted = 0;
    for (size_t i = 0; i < n; ++i) {
        any |= life[i] <= dt + age[i];
        resisted |= !(resistance[i] == 0.0f);
        const float fraction = age[i] / life[i];
        const SParticleRef p{f[F::PX][i], f[F::PY][i], f[F::PZ][i], f[F::VX][i], f[F::VY][i], f[F::VZ][i],
                             f[F::IX][i], f[F::IY][i], f[F::IZ][i], r[i], g[i], bl[i], f[F::OpacityNormal][i],
                             f[F::OpacityOverlay][i], sx[i], f[F::SY][i], sz[i], rsx[i], f[F::RSY][i], rsz[i],
                             f[F::Rotation][i], f[F::RotationRate][i], f[F::Age][i], f[F::LiveTime][i]};
        if constexpr (kColor) color(p, fraction);
        if constexpr (kScale) scale(p, fraction);
    }
    drag = resisted != 0;
    return any != 0;
}

// Index: drag x kStepKinds + steps.
template <size_t... I>
constexpr std::array<CFusedChain::SKernels::FMove, sizeof...(I)> MakeMoves(std::index_sequence<I...>)
{
    constexpr size_t k = CFusedChain::kStepKinds;
    return {&StepAndMove<(I / k) != 0, static_cast<int>(I % k)>...};
}

// Index: colour x 2 + scale (blends and scans).
constexpr CFusedChain::SKernels kKernels = {
    {nullptr, &Blend<false, true>, &Blend<true, false>, &Blend<true, true>},
    {&ScanBlend<false, false>, &ScanBlend<false, true>, &ScanBlend<true, false>, &ScanBlend<true, true>},
    MakeMoves(std::make_index_sequence<2 * CFusedChain::kStepKinds>{}),
};
