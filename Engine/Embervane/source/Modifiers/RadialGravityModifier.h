// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pulls towards Position inside a ring (strictly between the inner and outer
// radius), inverse-square: the factor is 1 at the outer radius.
#include "Modifiers/Modifier.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CRadialGravityModifier : public CModifierOf<CRadialGravityModifier> {
public:
    CRadialGravityModifier() : CModifierOf(RadialGravityModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    qelmath::Vec3 Position{10.0f, 0.0f, 10.0f};
    float Radius = 50.0f;
    float InnerRadius = 5.0f;
    float Strength = 50.0f;
};

} // namespace Embervane
