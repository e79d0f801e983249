#pragma once
// A constant pull on X and Z.
#include "Modifiers/Modifier.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CLinearGravityModifier : public CModifierOf<CLinearGravityModifier> {
public:
    CLinearGravityModifier();
    void LoadContent(TiXmlElement* element) override;
    void Process(float dt, CParticle* particle) override;

    qelmath::Vec3 Gravity{0.0f, 0.0f, -10.0f};
};

} // namespace Embervane
