// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapEffects.h"

#include "Effect/ParticleEffect.h"

void CMapEffects::Add(Embervane::CParticleEffect* effect) {
    if (effect) m_effects.push_back(effect);
}

void CMapEffects::Update(float dt) {
    for (Embervane::CParticleEffect*& effect : m_effects) {
        if (!effect) continue;
        effect->Update(dt, nullptr);
        if (effect->IsEffectWorkEnd()) {
            delete effect;
            effect = nullptr;
        }
    }
    std::erase(m_effects, nullptr);
}

void CMapEffects::Draw() const {
    for (Embervane::CParticleEffect* effect : m_effects)
        if (effect) effect->Render();
}

void CMapEffects::Release() {
    for (Embervane::CParticleEffect* effect : m_effects) delete effect;
    m_effects.clear();
}
