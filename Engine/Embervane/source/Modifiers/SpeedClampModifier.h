// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Limits the X-Z speed to MaximumSpeed; Y is neither measured nor limited.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CSpeedClampModifier : public CModifierOf<CSpeedClampModifier> {
public:
    CSpeedClampModifier() : CModifierOf(SpeedClampModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float MaximumSpeed = 10.0f;
};

} // namespace Embervane
