// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour through three stops: Initial, Middle at MiddlePosition of the life, Final.
#include "Modifiers/Modifier.h"
#include "Values/ColorFloat3.h"

namespace Embervane {

class CColorInterpolatorModifier : public CModifierOf<CColorInterpolatorModifier> {
public:
    CColorInterpolatorModifier() : CModifierOf(ColorInterpolatorModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    CColorFloat3 InitialColor{0, 0, 0};
    CColorFloat3 MiddleColor{1, 1, 1};
    float MiddlePosition = 0.5f;
    CColorFloat3 FinalColor{0, 0, 0};
};

} // namespace Embervane
