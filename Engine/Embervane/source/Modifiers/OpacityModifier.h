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

    float InitialOpacity = 1.0f;
    float UltimateOpacity = 0.0f;
    float InitialOpacityOverlay = 0.0f;
    float UltimateOpacityOverlay = 0.0f;
};

} // namespace Embervane
