#pragma once
// Base of every modifier: a change applied to each live particle once per
// frame. Settings are read once from the Modifier element and never change.
#include <cstddef>
#include <string>
#include "Modifiers/LifeInterpolation.h"
#include "Modifiers/ModifierTypes.h"
#include "Particles/Particle.h"

class TiXmlElement;

namespace Embervane {

class CModifier {
public:
    CModifier() = default;
    CModifier(const CModifier&) = default;
    CModifier& operator=(const CModifier&) = default;
    virtual ~CModifier() = default;

    // Reads ModifierName and Enabled; concrete classes then read their own keys.
    virtual void LoadContent(TiXmlElement* element);
    // Does nothing unless Enabled and the particle is alive.
    virtual void Process(float dt, CParticle* particle) = 0;
    virtual CModifier* Clone() = 0;
    // Process on each particle in turn. Modifiers keep no per-particle state
    // and touch only the particle they are given, so a chain may run modifier
    // by modifier over all particles with the same result.
    virtual void ProcessAll(float dt, CParticle* const* particles, size_t count);
    // Name with "_Cloned" appended, Enabled and type.
    virtual void CloneBaseSettings(CModifier* target);

    int GetType() const { return m_type; }

    std::wstring ModifierName;
    bool Enabled = true;

protected:
    explicit CModifier(int type) : m_type(type) {}
    bool Acts(const CParticle* particle) const { return Enabled && particle && particle->IsAlive; }

    int m_type = 0;
};

// Base of the concrete modifiers: cloning by copy, and the run over many
// particles without a virtual call per particle.
template <class Derived>
class CModifierOf : public CModifier {
public:
    CModifier* Clone() override
    {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        CloneBaseSettings(copy);
        return copy;
    }
    // Modifiers that blend over the life give AtLife(): their per-frame
    // constants as a small value applied as blend(particle, fraction). The
    // fractions of a run of particles are then divided four at a time, and the
    // constants stay in registers (a copy cannot alias the particles).
    void ProcessAll(float dt, CParticle* const* particles, size_t count) override
    {
        Derived& self = static_cast<Derived&>(*this);
        if constexpr (requires { self.AtLife(); }) {
            if (!Enabled) return;  // as Acts() for every particle
            const auto blend = self.AtLife();
            constexpr size_t kRun = 64;
            float f[kRun];
            for (size_t i = 0; i < count; i += kRun) {
                const size_t n = count - i < kRun ? count - i : kRun;
                LifeFractions(particles + i, n, f);
                for (size_t j = 0; j < n; ++j) {
                    CParticle* p = particles[i + j];
                    if (p && p->IsAlive) blend(*p, f[j]);
                }
            }
        } else if constexpr (requires { self.AtStep(dt); }) {
            // The same for modifiers whose step depends only on dt.
            if (!Enabled) return;
            const auto step = self.AtStep(dt);
            for (size_t i = 0; i < count; ++i) {
                CParticle* p = particles[i];
                if (p && p->IsAlive) step(*p);
            }
        } else {
            for (size_t i = 0; i < count; ++i) self.Derived::Process(dt, particles[i]);
        }
    }

protected:
    explicit CModifierOf(int type) : CModifier(type) {}
};

} // namespace Embervane
