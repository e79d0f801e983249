// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// X scale from curve 0 and Z scale from curve 1; acts only with exactly two
// curves. A curve without points gives 1.
#include "Modifiers/Modifier.h"
#include "Modifiers/SplineCurve.h"

namespace Embervane {

class CScaleSeparateSplineModifier : public CModifierOf<CScaleSeparateSplineModifier> {
public:
    CScaleSeparateSplineModifier();
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    SplineCurves Curves;
};

} // namespace Embervane
