// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pulls all three scale axes towards MergeScale by Age x MergeCoefficient
// (not clamped); compounds from frame to frame.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CScaleMergeModifier : public CModifierOf<CScaleMergeModifier> {
public:
    CScaleMergeModifier() : CModifierOf(ScaleMergeModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float MergeScale = 0.3f;
    float MergeCoefficient = 0.05f;
};

} // namespace Embervane
