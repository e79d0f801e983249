#pragma once
// Pulls all three scale axes towards MergeScale by Age x MergeCoefficient
// (not clamped); compounds from frame to frame.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CScaleMergeModifier : public CModifier {
public:
    CScaleMergeModifier() : CModifier(ScaleMergeModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    CModifier* Clone() override { return CloneAs(*this); }

    float MergeScale = 0.3f;
    float MergeCoefficient = 0.05f;
};

} // namespace Embervane
