// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the social network (headless): open on the friends tab with the
// mouse sweeping across the fan of 21 cards, and on the tasks tab with seven
// task lines (three done, their sparkles over) under the two bars. One Update
// and one Render per iteration after a warm-up of 100 frames. The "allocs"
// counter is the number of heap allocations per frame (0 in steady state: the
// task lines are composed when the list or a placeholder changes, the labels
// are set only when their text changes).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FrameTimes.h"
#include "HeadlessGame.h"

#include <memory>

#include "Blind.h"
#include "Effect/ParticleEffect.h"
#include "LevelTasks.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "SharedTextures.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/MouseCursor.h"

namespace {

struct SNetwork {
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
    int sweep = 0;

    SNetwork()
    {
        core = MakeHeadlessGameCore();
        core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1));
        core->GetInput()->Acquire();
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        for (const wchar_t* name : {L"Vm_anim_kartochka_01.tga", L"Vm_anim_kartochka_02.tga"})
            LoadSharedTexture(core.get(), name);
        auto* sparkle = new Embervane::CParticleEffect(core.get());
        sparkle->LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_04", 0, 11);
        g_ModuleEffects[kFxProsto4] = sparkle;
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        SPersonageData& d = personage->Data();
        CPersonageFields(d).OpenAllGates();
        qelcore::WriteUtf16Field(L"Ann", d.name, std::size(d.name));
        d.level = 0;
        d.taskBar = 3.0f / 7.0f;
        d.levelDaysUsed[0] = 3;
        d.levelDaysAllowed[0] = 9;
        d.money = 12345;
        g_pLevelTasks = new CLevelTasks(core.get());
        g_pLevelTasks->Load(L"Data\\Velmo\\XMLs\\Tasks.xml");
        // Seven lines: the level's own tasks and five more, three of them done.
        auto& tasks = g_pLevelTasks->Level(0)->tasks;
        for (const wchar_t* name : {L"SubTaskStayProfyAtLeastIn20Jobs", L"SubTaskSpendToFood30", L"SubTaskBuyClothes",
                                    L"PhotoCamera", L"SubTaskWatchCircusProgram"}) {
            tasks.push_back(std::make_unique<SLevelTask>());
            tasks.back()->name = name;
        }
        for (size_t i : {0u, 3u, 5u}) tasks[i]->done = 1;
        g_pPacebook = new CPacebook(core.get());
        g_pPacebook->LoadForm();
        g_pPacebook->Show();
        static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice())->SetRecording(false);
        for (int i = 0; i < 100; ++i) {
            FriendsFrame();
            TasksFrame();
        }
    }
    void Frame(int tab)
    {
        if (g_pPacebook->GetCurrentTab() != tab) g_pPacebook->SelectTab(tab);
        g_pPacebook->Update(0.02f, cursor.get());
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        g_pPacebook->Render();
        render->End();
    }
    // The mouse goes back and forth over the fan, so the selection keeps changing.
    void FriendsFrame()
    {
        sweep = (sweep + 1) % 140;
        const int x = 240 + (sweep < 70 ? sweep : 140 - sweep) * 10;
        core->GetInput()->OnMouseMove(x, 560);
        core->GetInput()->Update();
        cursor->Update(0.02f);
        Frame(CPacebook::kTabFriends);
    }
    void TasksFrame() { Frame(CPacebook::kTabTasks); }
};

SNetwork& Network()
{
    static SNetwork network;
    return network;
}

template <void (SNetwork::*Frame)()> void RunFrames(benchmark::State& state)
{
    SNetwork& n = Network();
    rwbench::CFrameTimes times;
    const long before = g_allocations.load();
    times.Run(state, [&] { (n.*Frame)(); });
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    times.Report(state);  // after the count: its counters allocate
}

void BM_PacebookFriendsSweepFrame(benchmark::State& state) { RunFrames<&SNetwork::FriendsFrame>(state); }
void BM_PacebookTasksFrame(benchmark::State& state) { RunFrames<&SNetwork::TasksFrame>(state); }
BENCHMARK(BM_PacebookFriendsSweepFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PacebookTasksFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
