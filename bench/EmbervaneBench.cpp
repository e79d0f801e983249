// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "EmbervaneReference.h"
#include "Effect/ParticleEffect.h"
#include "Emitters/FusedChain.h"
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

// args: live particles, fill (0 update only, 1 textured quads written every frame),
// loops (0 baseline, 1 AVX2, 2 AVX-512: the widest the processor has up to that).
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
    const auto loops = CFusedChain::SetLoops(static_cast<CFusedChain::ELoops>(state.range(2)));
    RunSteady(state, *e, count);
    CFusedChain::SetLoops(loops);
    if (fill) state.counters["bytes/particle"] = static_cast<double>(e->BytesPerParticle());
}

void BM_Reference(benchmark::State& state)
{
    qel::SRand(1);
    const size_t count = static_cast<size_t>(state.range(0));
    embervane_bench::SReference ref(count);
    for (auto _ : state) {
        ref.Update(0.001f, state.range(1) != 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}

void ReferenceArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"live", "fill"});
    for (int live : {1000, 10000, 100000})
        for (int fill : {0, 1}) b->Args({live, fill});
}
void WorkloadArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"live", "fill", "loops"});
    for (int live : {1000, 10000, 100000})
        for (int fill : {0, 1})
            for (int loops : {0, 1, 2}) b->Args({live, fill, loops});
}
BENCHMARK(BM_Reference)->Apply(ReferenceArgs)->Unit(benchmark::kMicrosecond);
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
