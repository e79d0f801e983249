#pragma once
// Turns the particle by RotationRate x dt each frame.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CRotationModifier : public CModifierOf<CRotationModifier> {
public:
    CRotationModifier() : CModifierOf(RotationModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;

    float RotationRate = 1.0f;
};

} // namespace Embervane
