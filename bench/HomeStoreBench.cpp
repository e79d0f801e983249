// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the furniture store and one of the home (headless). The store
// is in its goods mode with the preview room (every furnishing record owned),
// five cards in the cart; the home has its kitchen fading in and out. One
// Update and one Render per iteration after a warm-up of 100 frames. The
// "allocs" counter is the number of heap allocations per frame (0 in steady state).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include <memory>

#include "Blind.h"
#include "FurnitureStoreInterface.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"

namespace {

// One scene is shared by both benchmarks: the store, the home and the globals they read.
struct SHomeAndStore {
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CPlace> store, home;

    SHomeAndStore()
    {
        // The core comes first, since every object below is built on it.
        core = MakeHeadlessGameCore();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        // The personage global is set before any place or interface is loaded.
        g_pPersonage = personage.get();
        CPersonageFields f(personage->Data());
        f.OpenAllGates();
        personage->Data().money = 1000000;
        personage->Data().homeType = 1;
        // Every group of the room owned.
        const int owned[][2] = {{8, 8001},   {10, 3501},  {11, 2001},  {12, 12001}, {13, 13001}, {14, 14001},
                                {15, 15001}, {17, 17001}, {18, 18001}, {19, 19001}, {20, 20001}, {21, 10001},
                                {22, 5004},  {25, 25001}, {26, 26001}, {27, 27001}, {40, 40001}};
        // Writes each pair's item id into its home-stuff record, one per listed group.
        for (const auto& [record, id] : owned) f.HomeStuff(record).itemId = id;
        g_pPlaceUniHint = new CUniHint(core.get());
        g_pPlaceUniHint->Load();
        g_blind = new CBlind(core.get());
        g_pOverlayBlind = new CBlind(core.get());
        // Bars and the home and kitchen stuff files are loaded before the places that use them are
        // created.
        CPlaceInterface::LoadBars(core.get());
        CHomeInterface::LoadHomeStuff(core.get(), CHomeInterface::kStuffFile);
        CKitchen::LoadKitchenStuff(core.get(), CKitchen::kStuffFile);
        g_pKitchen = new CKitchen(core.get());
        g_pKitchen->LoadForm();
        // Building type 18 with key mag_mebel is the store; type 1 with key dom_1 is the home.
        store = Make(18, L"mag_mebel");
        home = Make(1, L"dom_1");
        auto* shop = store->m_pFurnitureStore;
        const int cart[][3] = {{9, 3003, 69}, {16, 9001, 160}, {22, 5005, 980}, {23, 7001, 90}, {14, 14002, 520}};
        // Each entry is made the selected goods and then put in the cart, giving five in all.
        for (const auto& [type, id, price] : cart) {
            g_selectedGoods = SCartEntry{type, id, price, 1.0f, 0.0f};
            shop->PutSelectedInCart();
        }
        static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice())->SetRecording(false);
        // Warm-up indices 0 to 99 cover the kitchen's idle phase and 40 frames of its eat phase.
        for (int i = 0; i < 100; ++i) {
            StoreFrame();
            HomeFrame(i);
        }
    }
    // Sets type and key before CreateInterface, then visits and loads at level 2.
    std::unique_ptr<CPlace> Make(int type, const wchar_t* key)
    {
        auto place = std::make_unique<CPlace>(core.get(), nullptr);
        place->m_buildingType = type;
        place->m_typeKey = key;
        place->CreateInterface();
        place->OnVisit();
        place->Load(2);
        return place;
    }
    template <class F> void Draw(F draw)
    {
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        {
            // The view scope closes before End, so its restore happens inside the frame.
            qelgame::CInterfaceViewScope view(render, true);
            draw();
        }
        render->End();
    }
    void StoreFrame()
    {
        store->m_pPlaceInterface->Update(0.02f, nullptr);
        Draw([this] { store->m_pPlaceInterface->Render(); });
    }
    // The kitchen fades in for 60 frames and out for 60.
    void HomeFrame(long n)
    {
        // n / 60 % 2: n = 75 gives 1 (eat), and n = 130 gives 0 (none).
        home->m_pHomeInterface->SetPendingAction(n / 60 % 2 ? CHomeInterface::kPendingEat : CHomeInterface::kPendingNone);
        home->m_pHomeInterface->Update(0.02f, nullptr);
        Draw([this] { home->m_pHomeInterface->Render(); });
    }
};

// A function-local static, built on the first call only.
SHomeAndStore& Scene()
{
    static SHomeAndStore scene;
    return scene;
}

void BM_FurnitureStoreFrame(benchmark::State& state)
{
    SHomeAndStore& s = Scene();
    // Read after Scene(), so the setup's allocations are not counted.
    const long before = g_allocations.load();
    for (auto _ : state) s.StoreFrame();
    // kAvgIterations divides the total by the iteration count, giving allocations per frame.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FurnitureStoreFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameWithKitchenFade(benchmark::State& state)
{
    SHomeAndStore& s = Scene();
    // Each run restarts the fade cycle at n = 0.
    long n = 0;
    const long before = g_allocations.load();
    for (auto _ : state) s.HomeFrame(n++);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HomeFrameWithKitchenFade)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
