#pragma once
// Both opacities from the first curve of their own curve list. A channel
// without curves is left alone; an empty first curve gives 0.
#include "Modifiers/Modifier.h"
#include "Modifiers/SplineCurve.h"

namespace Embervane {

class COpacitySplineModifier : public CModifier {
public:
    COpacitySplineModifier();
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    CModifier* Clone() override { return CloneAs(*this); }

    SplineCurves NormalCurves;
    SplineCurves OverlayCurves;
};

} // namespace Embervane
