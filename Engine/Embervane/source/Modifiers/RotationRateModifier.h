// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets the angle outright from InitialRate to FinalRate over the life
// (the settings are angles despite their names).
#include "Modifiers/Modifier.h"

namespace Embervane {

class CRotationRateModifier : public CModifierOf<CRotationRateModifier> {
public:
    CRotationRateModifier() : CModifierOf(RotationRateModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float InitialRate = 0.0f;
    float FinalRate = 1.0f;
};

} // namespace Embervane
