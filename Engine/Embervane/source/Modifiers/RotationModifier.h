// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the particle by RotationRate x dt each frame.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CRotationModifier : public CModifierOf<CRotationModifier> {
public:
    CRotationModifier() : CModifierOf(RotationModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    struct Step {
        float turn;  // RotationRate x dt
        void operator()(const SParticleRef& p) const { p.rotation += turn; }
    };
    Step AtStep(float dt) const { return {RotationRate * dt}; }

    float RotationRate = 1.0f;
};

} // namespace Embervane
