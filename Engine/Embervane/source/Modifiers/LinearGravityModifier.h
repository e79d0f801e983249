// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A constant pull on X and Z.
#include "Modifiers/Modifier.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CLinearGravityModifier : public CModifierOf<CLinearGravityModifier> {
public:
    CLinearGravityModifier();
    void LoadContent(TiXmlElement* element) override;
    struct Step {
        float x, z;  // Gravity x dt
        void operator()(const SParticleRef& p) const
        {
            p.vx += x;
            p.vz += z;
        }
    };
    Step AtStep(float dt) const { return {Gravity.x * dt, Gravity.z * dt}; }

    qelmath::Vec3 Gravity{0.0f, 0.0f, -10.0f};
};

} // namespace Embervane
