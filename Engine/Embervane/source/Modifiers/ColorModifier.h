#pragma once
// Straight colour blend over the whole life.
#include "Modifiers/Modifier.h"
#include "Values/ColorFloat3.h"

namespace Embervane {

class CColorModifier : public CModifierOf<CColorModifier> {
public:
    CColorModifier() : CModifierOf(ColorModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;

    CColorFloat3 InitialColor{0, 0, 0};
    CColorFloat3 UltimateColor{1, 1, 1};
};

} // namespace Embervane
