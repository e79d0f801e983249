#pragma once
// Limits the X-Z speed to MaximumSpeed; Y is neither measured nor limited.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CSpeedClampModifier : public CModifierOf<CSpeedClampModifier> {
public:
    CSpeedClampModifier() : CModifierOf(SpeedClampModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    // Four particles at a time; the same operations per particle as Process.
    void ProcessAll(float dt, CParticle* const* particles, size_t count) override;

    float MaximumSpeed = 10.0f;
};

} // namespace Embervane
