// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both opacities swing between a minimum and a maximum: sin(Frequency x 3 x Age).
// A channel whose minimum and maximum are 0 is forced to 0.
#include "Modifiers/Modifier.h"

namespace Embervane {

class COpacityOscillatorModifier : public CModifierOf<COpacityOscillatorModifier> {
public:
    COpacityOscillatorModifier() : CModifierOf(OpacityOscillatorModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float Frequency = 5.0f;
    float MinimumOpacity = 0.0f;
    float MaximumOpacity = 1.0f;
    float FrequencyOverlay = 5.0f;
    float MinimumOpacityOverlay = 0.0f;
    float MaximumOpacityOverlay = 0.0f;
};

} // namespace Embervane
