// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleEffects.h"

std::array<Embervane::CParticleEffect*, kModuleEffectCount> g_ModuleEffects{};
