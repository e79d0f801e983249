// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both opacities through three stops; a channel whose three stops are all 0
// is left as it is.
#include "Modifiers/Modifier.h"

namespace Embervane {

class COpacityInterpolatorModifier : public CModifierOf<COpacityInterpolatorModifier> {
public:
    COpacityInterpolatorModifier() : CModifierOf(OpacityInterpolatorModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float InitialOpacity = 1.0f;
    float MiddleOpacity = 0.0f;
    float MiddlePosition = 0.5f;
    float FinalOpacity = 1.0f;
    float InitialOpacityOverlay = 0.0f;
    float MiddleOpacityOverlay = 0.0f;
    float MiddlePositionOverlay = 0.5f;
    float FinalOpacityOverlay = 0.0f;
};

} // namespace Embervane
