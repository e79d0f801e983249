// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of an open place (headless): the bank with its location scene, its
// place screen and carousel of RichBank.xml, the bank panel and the status
// bars; one Update and one Render per iteration after a warm-up of 100 frames.
// The "allocs" counter is the number of heap allocations per frame (it should
// be 0 in steady state).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FrameTimes.h"
#include "HeadlessGame.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "Blind.h"
#include "MessageBox.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/TextManager.h"


namespace {

// The game's start-up as far as an open bank needs it, once for the run.
struct SBank {
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CPlace> bank;

    SBank()
    {
        core = MakeHeadlessGameCore();
        qelcore::CRenderSystem* render = core->GetRender();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        CPersonageFields(personage->Data()).OpenAllGates();
        personage->Data().money = 1234567;
        personage->Data().deposit = 1000.0f;
        personage->Data().depositRate = 2.5f;
        personage->Data().dayTimeLeft = 30.0f;
        g_pPlaceUniHint = new CUniHint(core.get());
        g_pPlaceUniHint->Load();
        g_blind = new CBlind(core.get());
        g_pOverlayBlind = new CBlind(core.get());
        CPlaceInterface::LoadBars(core.get());
        bank = std::make_unique<CPlace>(core.get(), nullptr);
        bank->m_buildingType = 26;
        bank->m_typeKey = L"bank";
        bank->LoadLocations();
        bank->CreateInterface();
        bank->OnVisit();
        bank->Load(2);
        static_cast<qelcore::CNullRenderDevice*>(render->GetDevice())->SetRecording(false);
        for (int i = 0; i < 100; ++i) Frame();
    }
    void Frame()
    {
        const float dt = 0.02f;
        bank->UpdateAnimations(dt, 1.0f);
        bank->m_pPlaceInterface->Update(dt, nullptr);
        CPlaceInterface::UpdateHudBars(dt, nullptr);
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        {
            qelgame::CInterfaceViewScope view(render, true);
            bank->RenderLocation();
            bank->m_pPlaceInterface->Render();
        }
        render->End();
    }
};

void BM_BankFrame(benchmark::State& state)
{
    static SBank scene;
    rwbench::CFrameTimes times;
    const long before = g_allocations.load();
    times.Run(state, [&] { scene.Frame(); });
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    times.Report(state);  // after the count: its counters allocate
}
BENCHMARK(BM_BankFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
