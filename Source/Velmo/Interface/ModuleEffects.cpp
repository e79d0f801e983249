// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleEffects.h"

#include "Bar.h"
#include "CoreAccess.h"
#include "Effect/ParticleEffect.h"
#include "qelcore/Log.h"

// One prototype per EModuleEffect slot. A slot is null before Load, after Release, or where its
// folder failed.
std::array<Embervane::CParticleEffect*, kModuleEffectCount> g_ModuleEffects{};

namespace {
// In slot order: screens refer to the effects by slot.
const wchar_t* const kEffectFolders[kModuleEffectCount] = {
    L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_01",
    L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_02",
    L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_03",
    L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_04",
    L"Data\\Velmo\\ParticleEffects\\Vm_win_screen_fx_01",
    L"Data\\Velmo\\ParticleEffects\\Vm_lose_screen_fx_01",
    L"Data\\Velmo\\ParticleEffects\\Vm_final_screen_01",
    L"Data\\Velmo\\ParticleEffects\\Vm_money_fx_01",
    L"Data\\Velmo\\ParticleEffects\\Vm_money_fx_02",
    L"Data\\Velmo\\ParticleEffects\\Vm_progress_fx_radost2",
    L"Data\\Velmo\\ParticleEffects\\Vm_progress_fx_golod4",
};
} // namespace

int CModuleEffects::Load(int (*step)()) {
    Release();
    // Every slot gets a fresh effect before the first step call. A load cut short therefore leaves
    // non-null, unloaded effects in the slots it did not reach, and g_barFullEffect is not set.
    for (auto& fx : g_ModuleEffects) fx = new Embervane::CParticleEffect(g_pGameCore);
    if (!step()) return 0;
    for (size_t slot = 0; slot < g_ModuleEffects.size(); ++slot) {
        Embervane::CParticleEffect*& fx = g_ModuleEffects[slot];
        // A folder that fails to load is deleted, its slot nulled and the folder logged. Loading
        // then goes on with the next slot.
        if (fx->LoadEffect(kEffectFolders[slot], 0, 11)) {
            fx->Stop(2);  // idle until a screen starts a clone
        } else {
            delete fx;
            fx = nullptr;
            qelcore::InitError(L"Load ParticleEffect from %s", kEffectFolders[slot]);
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
        }
        if (!step()) return 0;
    }
    // Reached only when every step answered nonzero. The pointer is null if this slot failed.
    g_barFullEffect = g_ModuleEffects[kFxProsto3];   // every bar's "full" burst
    return 1;
}

void CModuleEffects::Release() {
    // The bar's pointer is cleared only while it still points to this prototype, so a bar effect
    // set elsewhere is kept.
    if (g_barFullEffect == g_ModuleEffects[kFxProsto3]) g_barFullEffect = nullptr;
    for (auto& fx : g_ModuleEffects) {
        delete fx;
        fx = nullptr;
    }
}

void CModuleEffects::UpdateClones(std::span<Embervane::CParticleEffect*> clones, float dt) {
    // Entries are taken by reference, so nulling one also nulls it in the screen's own storage.
    // Null entries are skipped.
    for (Embervane::CParticleEffect*& effect : clones) {
        if (!effect) continue;
        effect->Update(dt, nullptr);
        if (effect->IsEffectWorkEnd()) {
            delete effect;
            effect = nullptr;
        }
    }
}
