// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapEffects.h"

#include "Effect/ParticleEffect.h"
#include "ModuleEffects.h"

void CMapEffects::Add(Embervane::CParticleEffect* effect) {
    if (effect) m_effects.push_back(effect);
}

// Any slot left null after UpdateClones is dropped, so Draw and Release see only remaining
// effects.
void CMapEffects::Update(float dt) {
    CModuleEffects::UpdateClones(m_effects, dt);
    std::erase(m_effects, nullptr);
}

void CMapEffects::Draw() const {
    for (Embervane::CParticleEffect* effect : m_effects)
        if (effect) effect->Render();
}

// Clearing after deleting lets the destructor's second Release run over an empty list.
void CMapEffects::Release() {
    for (Embervane::CParticleEffect* effect : m_effects) delete effect;
    m_effects.clear();
}
