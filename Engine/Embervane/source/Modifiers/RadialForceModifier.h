#pragma once
// A constant push inside a band: only the X distance to Position is tested,
// so the region spans the whole Z range.
#include "Modifiers/Modifier.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CRadialForceModifier : public CModifier {
public:
    CRadialForceModifier() : CModifier(RadialForceModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;
    CModifier* Clone() override { return CloneAs(*this); }

    qelmath::Vec3 Position{10.0f, 0.0f, 10.0f};
    qelmath::Vec3 Force{20.0f, 0.0f, 20.0f};
    float Radius = 20.0f;
    float Strength = 50.0f;
};

} // namespace Embervane
