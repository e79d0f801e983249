// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scale (v, 0, v) from the first curve. Without a curve, or with an empty
// first curve, the scale is left as it is.
#include "Modifiers/Modifier.h"
#include "Modifiers/SplineCurve.h"

namespace Embervane {

class CScaleFullSplineModifier : public CModifierOf<CScaleFullSplineModifier> {
public:
    CScaleFullSplineModifier();
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    SplineCurves Curves;
};

} // namespace Embervane
