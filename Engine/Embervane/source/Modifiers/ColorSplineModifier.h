// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour from three curves (red, green, blue); with any other number of
// curves it changes nothing.
#include "Modifiers/Modifier.h"
#include "Modifiers/SplineCurve.h"

namespace Embervane {

class CColorSplineModifier : public CModifierOf<CColorSplineModifier> {
public:
    CColorSplineModifier();
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    SplineCurves Curves;
};

} // namespace Embervane
