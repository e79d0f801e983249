// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A constant push inside a band: only the X distance to Position is tested,
// so the region spans the whole Z range.
#include "Modifiers/Modifier.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CRadialForceModifier : public CModifierOf<CRadialForceModifier> {
public:
    CRadialForceModifier() : CModifierOf(RadialForceModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    qelmath::Vec3 Position{10.0f, 0.0f, 10.0f};
    qelmath::Vec3 Force{20.0f, 0.0f, 20.0f};
    float Radius = 20.0f;
    float Strength = 50.0f;
};

} // namespace Embervane
