// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's traffic, headless, after 100 warm-up frames: one frame of
// the twelve vehicles' update (curves, headings, the airplanes' waits and
// sounds), and the same with the nine map vehicles drawn. The "allocs" counter
// is the number of heap allocations per frame in steady state: 0 for the
// update; the draw's count is the render system's and the null device's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "AllocationCounter.h"
#include "MapTraffic.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "qelcore/Random.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Types.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {

// range(0): 0 update only, 1 update and draw.
void TrafficFrame(benchmark::State& state)
{
    std::filesystem::current_path(RW_GAME_DIR);
    qelgame::CGameCore core(qelgame::EBackend::Headless);
    qelcore::SDevInitParams params;
    core.GetRender()->Init(nullptr, params);
    core.GetFileSystem()->InsertPath(L"Data\\Models", qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
    core.GetSound()->Init(0);
    core.GetSound()->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml");
    qel::SRand(1);
    CMapTraffic traffic(&core);
    traffic.Build();
    // Short waits, so the airplanes fly (and play their sounds) during the run.
    traffic.Vehicle(CMapTraffic::kAirplane1)->SetWaitRange(0.0f, 0.5f);
    traffic.Vehicle(CMapTraffic::kAirplane2)->SetWaitRange(0.0f, 0.5f);
    const bool draw = state.range(0) != 0;
    auto frame = [&] {
        traffic.Update(0.016f, nullptr);
        if (draw)
            for (CMoveOnCurveFrameAnimObj* vehicle : traffic.MapDrawn()) vehicle->Render();
    };
    for (int i = 0; i < 100; ++i) frame();
    const long before = g_allocations.load();
    for (auto _ : state) {
        frame();
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(TrafficFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
