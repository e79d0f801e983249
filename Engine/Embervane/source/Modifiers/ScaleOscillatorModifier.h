// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Absolute X and Z scale swinging between a minimum and a maximum.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CScaleOscillatorModifier : public CModifierOf<CScaleOscillatorModifier> {
public:
    CScaleOscillatorModifier() : CModifierOf(ScaleOscillatorModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float Frequency = 5.0f;
    float MinimumScale = 0.0f;
    float MaximumScale = 1.0f;
};

} // namespace Embervane
