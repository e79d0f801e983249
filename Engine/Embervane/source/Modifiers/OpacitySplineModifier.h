// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both opacities from the first curve of their own curve list. A channel
// without curves is left alone; an empty first curve gives 0.
#include "Modifiers/Modifier.h"
#include "Modifiers/SplineCurve.h"

namespace Embervane {

class COpacitySplineModifier : public CModifierOf<COpacitySplineModifier> {
public:
    COpacitySplineModifier();
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    SplineCurves NormalCurves;
    SplineCurves OverlayCurves;
};

} // namespace Embervane
