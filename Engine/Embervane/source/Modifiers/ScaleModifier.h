#pragma once
// Scales X and Z relative to the particle's release scale, blending the factor
// from Initial to Ultimate over the life.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CScaleModifier : public CModifierOf<CScaleModifier> {
public:
    CScaleModifier() : CModifierOf(ScaleModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;

    float InitialScale = 1.0f;
    float UltimateScale = 0.0f;
};

} // namespace Embervane
