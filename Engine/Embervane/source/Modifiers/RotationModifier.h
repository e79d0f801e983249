#pragma once
// Turns the particle by RotationRate x dt each frame.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CRotationModifier : public CModifier {
public:
    CRotationModifier() : CModifier(RotationModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    CModifier* Clone() override { return CloneAs(*this); }

    float RotationRate = 1.0f;
};

} // namespace Embervane
