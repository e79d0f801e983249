// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the main menu (update and draw), headless, with a loaded
// character on its pedestal and ten lines in the news feed, after 100 frames
// of warm-up. The "allocs" counter is the number of heap allocations per
// frame (it should be 0).
#include <benchmark/benchmark.h>

#include <string>

#include "VelmoScene.h"
#include "WelcomeScreen.h"

#include "AllocationCounter.h"
#include "FrameTimes.h"

using rwbench::g_allocations;

namespace {

// The main menu with Ann loaded and ten lines in the feed.
class CMenuScene {
public:
    bool Start()
    {
        if (!m_scene.Start("rw_menu_bench")) return false;
        m_scene.MakeCharacter();
        g_pWelcomeScreen->ShowUserName();
        for (int i = 0; i < CMessList::kMaxRecords; ++i)
            g_pWelcomeScreen->GetMessList().AddMessage(
                L"Ann bought a sofa at the furniture store and feels at home now. Line " + std::to_wstring(i + 1),
                nullptr, 0, L"", 0);
        return true;
    }
    void Frame()
    {
        m_scene.Frame([](float dt, qelgame::CMouseCursor* cursor) { g_pWelcomeScreen->Update(dt, cursor); },
                      [] { g_pWelcomeScreen->Render(); });
    }

private:
    rwbench::CVelmoScene m_scene;
};

void BM_MainMenuFrame(benchmark::State& state)
{
    CMenuScene scene;
    if (!scene.Start()) {
        state.SkipWithError("the menu did not load (build the game folder)");
        return;
    }
    for (int i = 0; i < 100; ++i) scene.Frame();
    rwbench::CFrameTimes times;
    const long before = g_allocations.load();
    times.Run(state, [&] { scene.Frame(); });
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    times.Report(state);  // after the count: its counters allocate
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
