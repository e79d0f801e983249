// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the end of the game (headless): the scene animations, the turning
// suns, the drifting clouds and the fireworks. One Update and one Render per
// iteration after a warm-up of 100 frames; "allocs" is the heap allocations per
// frame (0: the fireworks' clones are made at load and replayed).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include <memory>

#include "EndOfGameWin.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoEndings.h"
#include "VelmoRegistry.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"

namespace {

struct SEndOfGame {
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;

    SEndOfGame()
    {
        core = MakeHeadlessGameCore();
        g_pGameCore = core.get();
        CVelmo::LoadParticleEffects();
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        LoadEndOfGameWin(core.get());
        g_pEndOfGameWin->CurtainShow();
        g_pEndOfGameWin->CurtainLoad(2);
        static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice())->SetRecording(false);
        // Past the first fireworks: each of the three clones has run.
        for (int i = 0; i < 1000; ++i) Frame();
    }
    void Frame()
    {
        g_pEndOfGameWin->Update(0.02f, nullptr);
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        g_pEndOfGameWin->Render();
        render->End();
    }
};

void BM_EndOfGameFrame(benchmark::State& state)
{
    static SEndOfGame scene;
    const long before = g_allocations.load();
    for (auto _ : state) scene.Frame();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EndOfGameFrame)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
