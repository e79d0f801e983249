// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the social network's career tab (headless) at chapter 2: all 15
// cards arrived with their envelopes, the mouse over a card (its selected
// picture and the branch's glow). One Update and one Render per iteration after
// a warm-up of 100 frames; "allocs" is the heap allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include <memory>

#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TabCareer.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/MouseCursor.h"

namespace {

struct SCareerTab {
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<qelgame::CMouseCursor> cursor;

    SCareerTab()
    {
        core = MakeHeadlessGameCore();
        core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1));
        core->GetInput()->Acquire();
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        SPersonageData& d = personage->Data();
        CPersonageFields(d).OpenAllGates();
        d.level = 18;
        d.careerChapters[0] = 2;
        g_pPacebook = new CPacebook(core.get());
        g_pPacebook->LoadForm();
        g_pPacebook->Show();
        g_pPacebook->OpenNewCareerChapter();
        static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice())->SetRecording(false);
        // The mouse over the movie branch's top card (row 2 at 0.33).
        core->GetInput()->OnMouseMove(512 - 212, 384 - 90);
        for (int i = 0; i < 200; ++i) Frame();
    }
    void Frame()
    {
        core->GetInput()->Update();
        cursor->Update(0.02f);
        g_pPacebook->Update(0.02f, cursor.get());
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        g_pPacebook->Render();
        render->End();
    }
};

void BM_CareerTabFrame(benchmark::State& state)
{
    static SCareerTab tab;
    const long before = g_allocations.load();
    for (auto _ : state) tab.Frame();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["hovered"] = g_pPacebook->CareerTab()->Card(2, 0).Hovered();
}
BENCHMARK(BM_CareerTabFrame)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
