// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the trophies window and of the work shift window (headless): the
// whole trophy catalogue in "all", scrolled to the middle; the shift window
// while it slides in. One Update and one Render per iteration after a warm-up
// of 100 frames. The "allocs" counter is the number of heap allocations per
// frame (it should be 0 in steady state).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include <memory>

#include "BootyWin.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "WorkPlaceOwner.h"
#include "WorkingWin.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUISlider.h"

namespace {

class CNoOwner : public IWorkPlaceOwner {
public:
    int WorkBuildingType() const override { return 19; }
    ICurtainTarget* WorkPlaceTarget() override { return nullptr; }
    ICurtainTarget* CityMapTarget() override { return nullptr; }
    void ShowWorkPopup() override {}
    void ShowWorkingWin() override {}
    void OpenOffers() override {}
    void RenderStatusBars() override {}
};

// The game's start-up as far as the two windows need it, once for the run.
struct SWindows {
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CBootyWin> trophies;
    std::unique_ptr<CWorkingWin> shift;
    CNoOwner owner;

    SWindows()
    {
        core = MakeHeadlessGameCore();
        qelcore::CRenderSystem* render = core->GetRender();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        SPersonageData& d = personage->Data();
        CPersonageFields(d).OpenAllGates();
        for (int id = 0; id < kTrophyCount; id += 3) d.trophies[id] = 100.0f;
        d.trophies[5] = 50.0f;
        d.currentJob = 0;
        d.jobWage = 55;
        d.jobExperience[0] = 100.0f;
        trophies = std::make_unique<CBootyWin>(core.get());
        trophies->LoadForm();
        trophies->Show();
        trophies->Slider()->SetPos(0.5f);
        shift = std::make_unique<CWorkingWin>(core.get(), &owner);
        shift->LoadForm();
        shift->SetVisible(1);
        static_cast<qelcore::CNullRenderDevice*>(render->GetDevice())->SetRecording(false);
        for (int i = 0; i < 100; ++i) {
            TrophiesFrame();
            ShiftFrame();
        }
    }
    template <class F> void Draw(F draw)
    {
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        draw();
        render->End();
    }
    void TrophiesFrame()
    {
        trophies->Update(0.02f, nullptr);
        Draw([&] { trophies->Render(); });
    }
    // The slide starts over whenever it has come in, so every frame is one of the slide.
    void ShiftFrame()
    {
        if (shift->Slide().GetState() == CManipulator::kAtEnd) {
            shift->Slide().Reset();
            shift->Slide().Start();
        }
        shift->Update(0.02f, nullptr);
        Draw([&] { shift->Render(); });
    }
};

SWindows& Windows()
{
    static SWindows windows;
    return windows;
}

template <void (SWindows::*Frame)()> void RunFrames(benchmark::State& state)
{
    SWindows& w = Windows();
    const long before = g_allocations.load();
    for (auto _ : state) (w.*Frame)();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_TrophiesWindowFrame(benchmark::State& state) { RunFrames<&SWindows::TrophiesFrame>(state); }
void BM_WorkWindowSlideFrame(benchmark::State& state) { RunFrames<&SWindows::ShiftFrame>(state); }
BENCHMARK(BM_TrophiesWindowFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkWindowSlideFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
