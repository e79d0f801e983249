// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Absolute X and Z scale through three stops over the life.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CScaleInterpolatorModifier : public CModifierOf<CScaleInterpolatorModifier> {
public:
    CScaleInterpolatorModifier() : CModifierOf(ScaleInterpolatorModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float InitialScale = 1.0f;
    float MiddleScale = 0.0f;
    float MiddlePosition = 0.5f;
    float FinalScale = 1.0f;
};

} // namespace Embervane
