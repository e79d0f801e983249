// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every modifier: a change applied to each live particle once per
// frame. Settings are read once from the Modifier element and never change.
#include <cstddef>
#include <string>
#include "Modifiers/LifeInterpolation.h"
#include "Modifiers/ModifierTypes.h"
#include "Particles/Particle.h"
#include "Particles/ParticleBlock.h"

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
    // Process on each particle of a run of live particles. Modifiers keep no
    // per-particle state and touch only the particle they are given, so a
    // chain may run modifier by modifier over a run with the same result.
    virtual void ProcessBlock(float dt, const SParticleBlock& block) = 0;
    virtual CModifier* Clone() = 0;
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

// Base of the concrete modifiers: cloning by copy, and one piece of
// arithmetic for a particle record and for a run. A modifier gives one of:
// - AtLife(): its per-frame constants as a small value applied as
//   blend(particle, life fraction), the fraction shared by the chain;
// - AtStep(dt): the same for steps that depend only on dt;
// - Apply(dt, particle): everything else.
// The first two are plain values the compiler keeps in registers: the run
// loops over them vectorise.
template <class Derived>
class CModifierOf : public CModifier {
public:
    CModifier* Clone() override
    {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        CloneBaseSettings(copy);
        return copy;
    }
    void Process(float dt, CParticle* particle) override
    {
        if (!Acts(particle)) return;
        const SParticleRef p = SParticleRef::Of(*particle);
        const Derived& self = static_cast<const Derived&>(*this);
        if constexpr (requires { self.AtLife(); })
            self.AtLife()(p, LifeFraction(p));
        else if constexpr (requires { self.AtStep(dt); })
            self.AtStep(dt)(p);
        else
            self.Apply(dt, p);
    }
    void ProcessBlock(float dt, const SParticleBlock& b) override
    {
        if (!Enabled) return;  // as Acts() for every particle: a run holds live particles only
        const Derived& self = static_cast<const Derived&>(*this);
        const size_t n = b.count;
        if constexpr (requires { self.AtLife(); }) {
            const auto blend = self.AtLife();
            for (size_t i = 0; i < n; ++i) blend(b.At(i), b.life[i]);
        } else if constexpr (requires { self.AtStep(dt); }) {
            const auto step = self.AtStep(dt);
            for (size_t i = 0; i < n; ++i) step(b.At(i));
        } else {
            for (size_t i = 0; i < n; ++i) self.Apply(dt, b.At(i));
        }
    }

protected:
    explicit CModifierOf(int type) : CModifier(type) {}
};

} // namespace Embervane
