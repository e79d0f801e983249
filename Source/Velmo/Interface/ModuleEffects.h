// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle effects several screens and the night stop share, by slot.
#include <array>

namespace Embervane { class CParticleEffect; }

// Effects shared by several screens; a slot whose folder failed to load is null.
enum EModuleEffect {
    kFxProsto1, kFxProsto2, kFxProsto3, kFxProsto4, kFxWinScreen, kFxLoseScreen, kFxFinalScreen,
    kFxMoney1, kFxMoney2, kFxProgressRadost, kFxProgressGolod, kModuleEffectCount
};
// Loaded and released by the module; null slots until then.
extern std::array<Embervane::CParticleEffect*, kModuleEffectCount> g_ModuleEffects;
