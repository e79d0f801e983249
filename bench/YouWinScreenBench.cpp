// SPDX-License-Identifier: GPL-3.0-or-later
// The level-won screen, headless, over the shipped data: one world frame
// (CVelmo::Update and CVelmo::Render) with its suns turning, its scene, its
// effect, the fireworks going up every three to four seconds, the friend's
// hint panel and the figure and card in place. "allocs" counts heap
// allocations per frame (it must be 0) after 100 warm-up frames.
#include <benchmark/benchmark.h>

#include "Blind.h"
#include "Game.h"
#include "MainFrame.h"
#include "Personage.h"
#include "VelmoScene.h"
#include "YouWinScreen.h"
#include "qelgame/GameSoundSystem.h"

#include "AllocationCounter.h"

using rwbench::g_allocations;

namespace {

class CWonScene {
public:
    bool Start()
    {
        if (!m_scene.Start("rw_won_bench")) return false;
        ICurtainTarget* won = CMainFrame::s_endScreen(CBlind::kSlotYouWin, -1);
        m_scene.MakeCharacter();
        if (!g_pPersonage || !won) return false;
        g_GameState = g_NextState = GS_WORLD;
        g_pWelcomeScreen->SetVisible(0);
        // As the curtain opens it (the first opening makes it).
        won->CurtainShow();
        won->CurtainLoad(2);
        if (!g_pYouWinScreen) return false;
        // A sound loads at its first play: the fireworks' one is played once here.
        m_scene.Core()->GetSound()->Play(L"Feierverk");
        for (int i = 0; i < 100; ++i) Frame();
        return true;
    }
    // The game loop's frame: the sound system lets ended voices go, then the world.
    void Frame()
    {
        qelgame::CGameSoundSystem* sound = m_scene.Core()->GetSound();
        m_scene.Frame([sound](float dt, qelgame::CMouseCursor* cursor) {
            sound->Update(dt);
            CVelmo::Update(dt, cursor);
        }, [] { CVelmo::Render(); });
    }

private:
    rwbench::CVelmoScene m_scene;
};

void BM_YouWinScreenFrame(benchmark::State& state)
{
    static CWonScene scene;
    static const bool started = scene.Start();
    if (!started) {
        state.SkipWithError("the game did not load");
        return;
    }
    const long before = g_allocations.load();
    for (auto _ : state) scene.Frame();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_YouWinScreenFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
