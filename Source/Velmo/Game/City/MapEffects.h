// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle effects that play on the city map until they end (the
// fireworks of newly unlocked buildings).
#include <vector>

namespace Embervane { class CParticleEffect; }

class CMapEffects {
public:
    CMapEffects() = default;
    ~CMapEffects() { Release(); }
    CMapEffects(const CMapEffects&) = delete;
    CMapEffects& operator=(const CMapEffects&) = delete;

    // Takes the effect over.
    void Add(Embervane::CParticleEffect* effect);
    // The effects play on; an ended one is deleted.
    void Update(float dt);
    void Draw() const;
    void Release();

    std::vector<Embervane::CParticleEffect*> m_effects;   // owned
};
