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
    void ApplyAtLife(CParticle& p, float f) const
    {
        const float k = InitialScale + f * (UltimateScale - InitialScale);
        p.Scale.x = p.ReleaseScale.x * k;
        p.Scale.z = p.ReleaseScale.z * k;
    }

    float InitialScale = 1.0f;
    float UltimateScale = 0.0f;
};

} // namespace Embervane
