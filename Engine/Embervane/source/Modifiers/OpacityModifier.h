#pragma once
// Straight blend of both opacities over the life; a channel whose two ends
// are 0 is forced to 0.
#include "Modifiers/Modifier.h"

namespace Embervane {

class COpacityModifier : public CModifierOf<COpacityModifier> {
public:
    COpacityModifier() : CModifierOf(OpacityModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    // A channel whose two ends are 0 is 0.
    void ApplyAtLife(CParticle& p, float f) const
    {
        auto blend = [f](float a, float b) { return (a == 0.0f && b == 0.0f) ? 0.0f : a + f * (b - a); };
        p.OpacityNormal = blend(InitialOpacity, UltimateOpacity);
        p.OpacityOverlay = blend(InitialOpacityOverlay, UltimateOpacityOverlay);
    }

    float InitialOpacity = 1.0f;
    float UltimateOpacity = 0.0f;
    float InitialOpacityOverlay = 0.0f;
    float UltimateOpacityOverlay = 0.0f;
};

} // namespace Embervane
