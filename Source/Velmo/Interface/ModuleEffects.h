// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle effects several screens share, one loaded prototype per slot.
// Screens start clones of a prototype; the prototypes themselves stay idle.
#include <array>
#include <span>

namespace Embervane { class CParticleEffect; }

// A slot whose folder failed to load is null.
enum EModuleEffect {
    kFxProsto1, kFxProsto2, kFxProsto3, kFxProsto4, kFxWinScreen, kFxLoseScreen, kFxFinalScreen,
    kFxMoney1, kFxMoney2, kFxProgressRadost, kFxProgressGolod, kModuleEffectCount
};
extern std::array<Embervane::CParticleEffect*, kModuleEffectCount> g_ModuleEffects;

class CModuleEffects {
public:
    // Releases what is loaded, then loads every slot on the engine core (g_pGameCore),
    // calling step between slots; 0 as soon as step answers 0 (the load was cut short).
    static int Load(int (*step)());
    // Deletes every prototype and nulls its slot; a second call finds nothing.
    static void Release();
    // Steps each clone a screen owns by dt; one that has played out is deleted
    // and its place nulled.
    static void UpdateClones(std::span<Embervane::CParticleEffect*> clones, float dt);
};
