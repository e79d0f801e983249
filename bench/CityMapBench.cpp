// SPDX-License-Identifier: GPL-3.0-or-later
// The city map, headless, over the shipped data: one world frame (CVelmo::Update
// and CVelmo::Render) with the character walking between two far buildings, a
// shower falling, all the traffic and both UFOs in flight; by day (argument 0)
// and in fast time (argument 1: the night has begun). "allocs" counts heap
// allocations per frame (it must be 0); planning a new walk when the last one
// ended is not frame work and is left out. A second case sorts the map's draw
// list as the world update does each frame.
#include <benchmark/benchmark.h>

#include "Game.h"
#include "MainFrame.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "VelmoScene.h"

#include "AllocationCounter.h"
#include "FrameTimes.h"

using rwbench::g_allocations;

namespace {

// The loaded map with Ann on it, every building shown.
class CMapScene {
public:
    bool Start()
    {
        if (!m_scene.Start("rw_map_bench") || !g_pMainFrame) return false;
        m_scene.MakeCharacter();
        if (!g_pPersonage) return false;
        g_GameState = g_NextState = GS_WORLD;
        g_pWelcomeScreen->SetVisible(0);
        g_pMainFrame->Show();
        g_pMainFrame->Load(2);
        CPersonageFields fields(g_pPersonage->Data());
        for (int type = 1; type <= kBuildingTypeCount; ++type) fields.PlaceShown(type) = 1;
        // A sound loads at its first play; the vehicles' first runs come at random times, so
        // their sounds are played once here rather than inside the measured frames.
        qelgame::CGameSoundSystem* sound = m_scene.Core()->GetSound();
        for (int v = 0; v < CMapTraffic::kVehicleCount; ++v)
            if (CMoveOnCurveFrameAnimObj* vehicle = g_pMainFrame->m_movers.m_traffic.Vehicle(static_cast<CMapTraffic::EVehicle>(v)))
                if (!vehicle->GetSoundName().empty()) {
                    sound->Play(vehicle->GetSoundName());
                    sound->Stop(vehicle->GetSoundName());
                }
        return true;
    }
    // Keeps the day, the shower and the UFOs going; a walk that ended turns back (not counted).
    void Keep(bool fast)
    {
        SPersonageData& d = g_pPersonage->Data();
        d.dayTimeLeft = 20.0f;
        d.fatigue = 0.0f;
        d.satiety = 80.0f;
        d.nightProgress = fast ? 0.3f : 0.0f;
        g_pMainFrame->m_weather.m_rainTimer = 0.5f;
        for (int i = 0; i < CMapUfos::kGroups; ++i) {
            d.mapEventsDone[i] = 1;
            if (!g_pMainFrame->m_movers.m_ufos.Flying(i)) g_pMainFrame->m_movers.m_ufos.StartFlight(i);
        }
        if (d.dayState != CPersonage::kDayIdle) return;
        const long before = g_allocations.load();
        m_towardsFar = !m_towardsFar;
        g_pPersonage->WalkToWayPoint(m_towardsFar ? kFarPoint : kNearPoint);
        m_uncounted += g_allocations.load() - before;
    }
    void Frame() { m_scene.Frame(CVelmo::Update, CVelmo::Render); }
    long Uncounted() const { return m_uncounted; }

    // Two street crossings in opposite corners of the town (no door: the walk never enters a place).
    static constexpr int kNearPoint = 1, kFarPoint = 29;

private:
    rwbench::CVelmoScene m_scene;
    bool m_towardsFar = false;
    long m_uncounted = 0;
};

void BM_CityMapFrame(benchmark::State& state)
{
    const bool fast = state.range(0) != 0;
    CMapScene scene;
    if (!scene.Start()) {
        state.SkipWithError("the map did not load (build the game folder)");
        return;
    }
    // Ten seconds of play first: the shower at full strength, every vehicle's sounds loaded.
    for (int i = 0; i < 600; ++i) {
        scene.Keep(fast);
        scene.Frame();
    }
    rwbench::CFrameTimes times;
    const long before = g_allocations.load(), uncountedBefore = scene.Uncounted();
    times.Run(state, [&] {
        scene.Keep(fast);
        scene.Frame();
    });
    const long allocs = g_allocations.load() - before - (scene.Uncounted() - uncountedBefore);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    times.Report(state);  // after the count: its counters allocate
    state.counters["walking"] = g_pPersonage && g_pPersonage->Data().dayState != CPersonage::kDayIdle;
}
BENCHMARK(BM_CityMapFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReorderRenderList(benchmark::State& state)
{
    CMapScene scene;
    if (!scene.Start()) {
        state.SkipWithError("the map did not load (build the game folder)");
        return;
    }
    scene.Keep(false);
    scene.Frame();
    const long before = g_allocations.load();
    for (auto _ : state) {
        CVelmo::ReorderRenderList();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = static_cast<double>(g_MapObjects.size());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReorderRenderList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
