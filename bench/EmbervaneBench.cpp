// Particle updates per second (one core) for each emitter kind, with no
// modifiers and with a full chain, at 1k, 10k and 100k live particles; the
// time to load and to clone an effect. The "allocs" counter is the number of
// heap allocations per Update in steady state (it should be 0).
//
// BM_Workload and BM_Reference measure one chain (colour and scale over the
// life, linear gravity, damping) on a basic emitter, updated only or updated
// and written as quads; the reference loop is the same arithmetic over plain
// float arrays, the yardstick of the machine. Run them interleaved:
//   EmbervaneBench --benchmark_filter='Workload|Reference' --benchmark_repetitions=5
//                  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "Effect/ParticleEffect.h"
#include "Emitters/LineEmitter.h"
#include "Emitters/SplineEmitter.h"
#include "Modifiers/ColorModifier.h"
#include "Modifiers/DampingModifier.h"
#include "Modifiers/LinearGravityModifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Modifiers/OpacityModifier.h"
#include "Modifiers/RotationModifier.h"
#include "Modifiers/ScaleModifier.h"
#include "Modifiers/SpeedClampModifier.h"
#include "qelcore/Random.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Types.h"
#include "qelgame/GameCore.h"

namespace {

using namespace Embervane;

const wchar_t* const kTexture = L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_01\\glint64.png";

// One headless engine for the whole run, working in the game folder.
qelgame::CGameCore* Core()
{
    static std::unique_ptr<qelgame::CGameCore> core = [] {
        std::filesystem::current_path(RW_GAME_DIR);
        auto c = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        c->GetRender()->Init(nullptr, params);
        c->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1);
        return c;
    }();
    return core.get();
}

std::unique_ptr<CBasicEmitter> MakeEmitter(int kind, int count)
{
    std::unique_ptr<CBasicEmitter> e;
    if (kind == 1) e = std::make_unique<CLineEmitter>(Core(), count);
    else if (kind == 2) e = std::make_unique<CSplineEmitter>(Core(), count);
    else e = std::make_unique<CBasicEmitter>(Core(), count);
    e->ParticleType = ParticleTextureType;
    e->FileName = kTexture;
    // The spline's point model is not needed to measure updates: its points are given.
    if (e->CBasicEmitter::InitializeParticlesBuffer(11) != 1) return nullptr;
    if (auto* s = dynamic_cast<CSplineEmitter*>(e.get())) s->SetPoints({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    return e;
}

void AddFullChain(CBasicEmitter& e)
{
    ModifierCollection& m = *e.GetModifiers();
    m.Add(new CColorModifier());
    m.Add(new COpacityModifier());
    m.Add(new CScaleModifier());
    m.Add(new CRotationModifier());
    m.Add(new CLinearGravityModifier());
    m.Add(new CDampingModifier());
    m.Add(new CSpeedClampModifier());
}

// Releases count particles that never die, then times one Update a frame.
void RunSteady(benchmark::State& state, CBasicEmitter& e, int count)
{
    e.ParticleLiveTime = CVariableFloat(1e9f, 0.0f);
    e.ReleaseImpulse = CVariableFloat3({1, 0, 1}, {0.5f, 0, 0.5f});
    e.ParticlesPerTick = CVariableInt(count, 0);
    e.TickEmitter(0.0f);
    e.SetRunning(false);  // steady state: every particle live, none released or dying
    float clock = 0.0f;
    e.Update(0.001f, nullptr);
    const long before = g_allocations.load();
    for (auto _ : state) {
        clock += 0.001f;
        e.SetEffectTime(clock);
        e.Update(0.001f, nullptr);
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * e.GetLiveCount());
}

// args: emitter kind (0 basic, 1 line, 2 spline), live particles, full chain (0/1).
void BM_ParticleUpdate(benchmark::State& state)
{
    qel::SRand(1);
    const int count = static_cast<int>(state.range(1));
    auto e = MakeEmitter(static_cast<int>(state.range(0)), count);
    if (!e) {
        state.SkipWithError("emitter did not load");
        return;
    }
    if (state.range(2)) AddFullChain(*e);
    RunSteady(state, *e, count);
}

void UpdateArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kind", "live", "chain"});
    for (int kind : {0, 1, 2})
        for (int live : {1000, 10000, 100000})
            for (int chain : {0, 1}) b->Args({kind, live, chain});
}
BENCHMARK(BM_ParticleUpdate)->Apply(UpdateArgs)->Unit(benchmark::kMicrosecond);

// The benchmark's chain: colour and scale over the life, gravity, damping.
void AddWorkloadChain(CBasicEmitter& e)
{
    ModifierCollection& m = *e.GetModifiers();
    m.Add(new CColorModifier());
    m.Add(new CScaleModifier());
    m.Add(new CLinearGravityModifier());
    m.Add(new CDampingModifier());
}

// A textured emitter that can drop its vertex buffers: it then updates its
// particles without writing quads.
class CUpdateOnlyEmitter : public CBasicEmitter {
public:
    using CBasicEmitter::CBasicEmitter;
    void DropBuffers() { ReleaseBuffers(); }
};

// args: live particles, fill (0 update only, 1 textured quads written every frame).
void BM_Workload(benchmark::State& state)
{
    qel::SRand(1);
    const int count = static_cast<int>(state.range(0));
    const bool fill = state.range(1) != 0;
    auto e = std::make_unique<CUpdateOnlyEmitter>(Core(), count);
    e->ParticleType = ParticleTextureType;
    e->FileName = kTexture;
    if (e->InitializeParticlesBuffer(11) != 1) {
        state.SkipWithError("emitter did not load");
        return;
    }
    if (!fill) e->DropBuffers();
    AddWorkloadChain(*e);
    RunSteady(state, *e, count);
    if (fill) state.counters["bytes/particle"] = static_cast<double>(e->BytesPerParticle());
}

// One frame of the chain over plain arrays (restrict: none of them overlap).
void ReferenceStep(size_t n, float dt, float* __restrict Px, float* __restrict Py, float* __restrict Pz,
                   float* __restrict Vx, float* __restrict Vy, float* __restrict Vz, float* __restrict Fx,
                   float* __restrict Fy, float* __restrict Fz, const float* __restrict Ix,
                   const float* __restrict Iy, const float* __restrict Iz, const float* __restrict Res,
                   const float* __restrict Rsx, const float* __restrict Rsz, const float* __restrict Life,
                   const float* __restrict Rate, float* __restrict R, float* __restrict G, float* __restrict B,
                   float* __restrict On, float* __restrict Oo, float* __restrict Sx, float* __restrict Sz,
                   float* __restrict Rot, float* __restrict Age)
{
    const float gx = 0.0f * dt, gz = -10.0f * dt, damp = -5.0f * dt, alpha = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        const float f = Age[i] / Life[i];
        R[i] = 0.0f + f * 1.0f;
        G[i] = 0.0f + f * 1.0f;
        B[i] = 0.0f + f * 1.0f;
        const float k = 1.0f + f * -1.0f;
        Sx[i] = Rsx[i] * k;
        Sz[i] = Rsz[i] * k;
        float x = Vx[i] + gx, y = Vy[i], z = Vz[i] + gz;
        x += Ix[i] * damp;
        z += Iz[i] * damp;
        On[i] *= alpha;
        Oo[i] *= alpha;
        float s = x * x + y * y + z * z;
        s = s != 1.0f ? std::sqrt(s) : s;
        s = Res[i] != 0.0f ? s : 0.0f;
        const float fx_ = Res[i] * s * -x, fy_ = Res[i] * s * -y, fz_ = Res[i] * s * -z;
        Fx[i] = fx_;
        Fy[i] = fy_;
        Fz[i] = fz_;
        x = x + Ix[i] * dt + fx_ * dt;
        y = y + Iy[i] * dt + fy_ * dt;
        z = z + Iz[i] * dt + fz_ * dt;
        Vx[i] = x;
        Vy[i] = y;
        Vz[i] = z;
        Px[i] = Px[i] + x * dt;
        Py[i] = Py[i] + y * dt;
        Pz[i] = Pz[i] + z * dt;
        Rot[i] = Rot[i] + Rate[i] * dt;
        Age[i] = Age[i] + dt;
    }
}

// The same chain as plainly as it can be written: one array per field, one loop.
struct SReference {
    explicit SReference(size_t n)
    {
        for (auto* a : {&px, &py, &pz, &vx, &vy, &vz, &ix, &iy, &iz, &fx, &fy, &fz, &res, &r, &g, &b, &on, &oo, &sx,
                        &sz, &rsx, &rsz, &rot, &rate, &age, &life})
            a->assign(n, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            ix[i] = 1.0f + (qel::Rand() % 1000) / 1000.0f - 0.5f;
            iz[i] = 1.0f + (qel::Rand() % 1000) / 1000.0f - 0.5f;
            vx[i] = (qel::Rand() % 200) - 100.0f;
            vz[i] = (qel::Rand() % 200) - 100.0f;
            on[i] = 1.0f;
            rsx[i] = rsz[i] = sx[i] = sz[i] = 1.0f;
            life[i] = 1e9f;
        }
        positions.assign(n * 30, 0.0f);
        colors.assign(n * 6, 0);
        overlay.assign(n * 6, 0);
    }
    void Update(float dt, bool fill)
    {
        ReferenceStep(px.size(), dt, px.data(), py.data(), pz.data(), vx.data(), vy.data(), vz.data(), fx.data(),
                      fy.data(), fz.data(), ix.data(), iy.data(), iz.data(), res.data(), rsx.data(), rsz.data(),
                      life.data(), rate.data(), r.data(), g.data(), b.data(), on.data(), oo.data(), sx.data(),
                      sz.data(), rot.data(), age.data());
        if (fill) Fill();
    }
    static uint32_t Byte(float v)
    {
        float c = v * 255.0f + 0.5f;
        c = c > 0.0f ? c : 0.0f;
        c = c < 255.0f ? c : 255.0f;
        return static_cast<uint32_t>(c);
    }
    // Six vertices of x, y, z, u, v and six colours of each pass per quad.
    void Fill()
    {
        static constexpr float a[6] = {1, 1, -1, -1, -1, 1}, bb[6] = {1, -1, -1, -1, 1, 1};
        static constexpr float u[6] = {0, 0, 1, 1, 1, 0}, v[6] = {0, 1, 1, 1, 0, 0};
        for (size_t i = 0; i < px.size(); ++i) {
            const float c = rot[i] == 0.0f ? 1.0f : std::cos(rot[i]), s = rot[i] == 0.0f ? 0.0f : std::sin(rot[i]);
            const float w = 16.0f * sx[i], h = 16.0f * sz[i];
            float* q = positions.data() + i * 30;
            for (int k = 0; k < 6; ++k) {
                q[k * 5 + 0] = px[i] - s * a[k] * w + c * bb[k] * h;
                q[k * 5 + 1] = py[i];
                q[k * 5 + 2] = pz[i] + c * a[k] * w + s * bb[k] * h;
                q[k * 5 + 3] = u[k];
                q[k * 5 + 4] = v[k];
            }
            const uint32_t cn = Byte(on[i]) << 24 | Byte(r[i]) << 16 | Byte(g[i]) << 8 | Byte(b[i]);
            const uint32_t co = Byte(oo[i]) << 24 | 0xFFFFFFu;
            for (int k = 0; k < 6; ++k) {
                colors[i * 6 + k] = cn;
                overlay[i * 6 + k] = co;
            }
        }
    }
    std::vector<float> px, py, pz, vx, vy, vz, ix, iy, iz, fx, fy, fz, res, r, g, b, on, oo, sx, sz, rsx, rsz, rot,
        rate, age, life;
    std::vector<float> positions;
    std::vector<uint32_t> colors, overlay;
};

void BM_Reference(benchmark::State& state)
{
    qel::SRand(1);
    const size_t count = static_cast<size_t>(state.range(0));
    SReference ref(count);
    for (auto _ : state) {
        ref.Update(0.001f, state.range(1) != 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}

void WorkloadArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"live", "fill"});
    for (int live : {1000, 10000, 100000})
        for (int fill : {0, 1}) b->Args({live, fill});
}
BENCHMARK(BM_Reference)->Apply(WorkloadArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Workload)->Apply(WorkloadArgs)->Unit(benchmark::kMicrosecond);

void BM_LoadEffect(benchmark::State& state)
{
    Core();
    for (auto _ : state) {
        CParticleEffect e(Core());
        benchmark::DoNotOptimize(e.LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_win_screen_fx_01", 0, 11));
    }
}
BENCHMARK(BM_LoadEffect)->Unit(benchmark::kMicrosecond);

void BM_CloneEffect(benchmark::State& state)
{
    CParticleEffect e(Core());
    if (!e.LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_win_screen_fx_01", 0, 11)) {
        state.SkipWithError("effect did not load");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<CParticleEffect> c(e.Clone());
        benchmark::DoNotOptimize(c.get());
    }
}
BENCHMARK(BM_CloneEffect)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
