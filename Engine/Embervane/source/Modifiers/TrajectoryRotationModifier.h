// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points the particle along its motion in the X-Z plane, plus an offset,
// wrapped once into about (-pi, pi].
#include "Modifiers/Modifier.h"

namespace Embervane {

class CTrajectoryRotationModifier : public CModifierOf<CTrajectoryRotationModifier> {
public:
    CTrajectoryRotationModifier() : CModifierOf(TrajectoryRotationModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float RotationOffset = 1.0f;
};

} // namespace Embervane
