// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An oscillating push along the X = Z diagonal: cos(Frequency x Age) x
// cos(Rotation) x Amplitude x dt on both axes.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CSingleForceModifier : public CModifierOf<CSingleForceModifier> {
public:
    CSingleForceModifier() : CModifierOf(SingleForceModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float Frequency = 2.0f;
    float Amplitude = 500.0f;
    float Rotation = 0.0f;
};

} // namespace Embervane
