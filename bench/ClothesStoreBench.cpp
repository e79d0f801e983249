// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the open clothes store (headless): the female store with its four
// rows of cards (10, 10, 10 and 12), the figure wearing the try-on and the open
// cart holding four pieces; one Update and one Render per iteration after a
// warm-up of 200 frames. The "allocs" counter is the number of heap allocations
// per frame (it should be 0 in steady state).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include <memory>

#include "Blind.h"
#include "Cart.h"
#include "ClothesStoreInterface.h"
#include "Item.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "UniCard.h"
#include "UniHint.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelgame/InterfaceView.h"

namespace {

struct SClothesStore {
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CPlace> place;
    CClothesStoreInterface* store = nullptr;

    SClothesStore()
    {
        core = MakeHeadlessGameCore();
        CVelmo::LoadPersImageStuff();
        CVelmo::LoadPersImageClothes();
        CVelmo::LoadPersImageAccessories();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        SPersonageData& d = personage->Data();
        CPersonageFields(d).OpenAllGates();
        d.gender = 0;
        d.lookId = 1;
        for (int i = 0; i < 4; ++i) d.lookParts[i] = 1;
        for (int s = 1; s < 4; ++s) d.lookColors[s].itemId = 20000 + 1000 * s;
        d.money = 1000;
        d.dayTimeLeft = 30.0f;
        personage->SyncImageLook();
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        g_blind = new CBlind(core.get());
        g_pOverlayBlind = new CBlind(core.get());
        CPlaceInterface::LoadBars(core.get());
        g_pCart = new CCart(core.get());
        g_pCart->LoadForm();
        place = std::make_unique<CPlace>(core.get(), nullptr);
        place->m_buildingType = kClothesStoreType;
        place->m_typeKey = L"mag_odejda";
        place->CreateInterface();
        place->OnVisit();
        place->Load(2);
        store = place->ClothesStore();
        for (int s = 0; s < 4; ++s) {
            const CUniCard& card = *store->Cards(s)[2];
            g_pCart->AddCard(card.GetIcon(), ItemOf(card.GetSubject()));
        }
        static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice())->SetRecording(false);
        for (int i = 0; i < 200; ++i) Frame();
    }
    void Frame()
    {
        const float dt = 0.02f;
        store->Update(dt, nullptr);
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        {
            qelgame::CInterfaceViewScope view(render, true);
            store->Render();
        }
        render->End();
    }
};

void BM_ClothesStoreFrame(benchmark::State& state)
{
    static SClothesStore scene;
    const long before = g_allocations.load();
    for (auto _ : state) scene.Frame();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["cart_open"] = g_pCart->GetVisible();
}
BENCHMARK(BM_ClothesStoreFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
