// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries a clone of a particle effect along a motion curve (fireworks).
namespace Embervane { class CParticleEffect; }
class CCurveMan;

class CCurveParticle {
public:
    // Takes the curve; the prototype stays its owner's.
    CCurveParticle(CCurveMan* curve, Embervane::CParticleEffect* prototype, float speedFactor);
    ~CCurveParticle();
    CCurveParticle(const CCurveParticle&) = delete;
    CCurveParticle& operator=(const CCurveParticle&) = delete;

    void Load();     // makes the stopped clone
    void Launch();   // replays the curve and the clone, with the firework sound
    void Update(float dt);
    void Render();
    // Drops the clone; the next Load makes a fresh one from the prototype.
    void UnLoad();

    CCurveMan* GetCurve() const { return m_curve; }
    Embervane::CParticleEffect* GetClone() const { return m_clone; }

private:
    float m_speedFactor;
    CCurveMan* m_curve;
    Embervane::CParticleEffect* m_prototype;
    Embervane::CParticleEffect* m_clone = nullptr;
};
