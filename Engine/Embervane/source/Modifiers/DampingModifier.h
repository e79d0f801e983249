#pragma once
// Works against the particle's own impulse on X and Z: a coefficient of 1
// cancels it, larger ones reverse it.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CDampingModifier : public CModifierOf<CDampingModifier> {
public:
    CDampingModifier() : CModifierOf(DampingModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    struct Step {
        float c;  // -DampingCoefficient x dt
        void operator()(CParticle& p) const
        {
            p.Speed.x += p.Impulse.x * c;
            p.Speed.z += p.Impulse.z * c;
        }
    };
    Step AtStep(float dt) const { return {-DampingCoefficient * dt}; }

    float DampingCoefficient = 5.0f;
};

} // namespace Embervane
