// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Works against the particle's own impulse on X and Z: a coefficient of 1
// cancels it, larger ones reverse it.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CDampingModifier : public CModifierOf<CDampingModifier> {
public:
    CDampingModifier() : CModifierOf(DampingModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    struct Step {
        float c;  // -DampingCoefficient x dt
        void operator()(const SParticleRef& p) const
        {
            p.vx += p.ix * c;
            p.vz += p.iz * c;
        }
    };
    Step AtStep(float dt) const { return {-DampingCoefficient * dt}; }

    float DampingCoefficient = 5.0f;
};

} // namespace Embervane
