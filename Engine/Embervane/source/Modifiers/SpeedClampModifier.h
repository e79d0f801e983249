#pragma once
// Limits the X-Z speed to MaximumSpeed; Y is neither measured nor limited.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CSpeedClampModifier : public CModifier {
public:
    CSpeedClampModifier() : CModifier(SpeedClampModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    CModifier* Clone() override { return CloneAs(*this); }

    float MaximumSpeed = 10.0f;
};

} // namespace Embervane
