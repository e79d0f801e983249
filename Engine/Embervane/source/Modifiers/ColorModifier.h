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
    void ApplyAtLife(CParticle& p, float f) const
    {
        p.Color.Red = InitialColor.Red + f * (UltimateColor.Red - InitialColor.Red);
        p.Color.Green = InitialColor.Green + f * (UltimateColor.Green - InitialColor.Green);
        p.Color.Blue = InitialColor.Blue + f * (UltimateColor.Blue - InitialColor.Blue);
    }

    CColorFloat3 InitialColor{0, 0, 0};
    CColorFloat3 UltimateColor{1, 1, 1};
};

} // namespace Embervane
