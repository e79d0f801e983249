// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pulls the current colour towards MergeColor by a weight growing with age
// (Age x 0.07, not clamped), so the pull compounds from frame to frame.
#include "Modifiers/Modifier.h"
#include "Values/ColorFloat3.h"

namespace Embervane {

class CColorMergeModifier : public CModifierOf<CColorMergeModifier> {
public:
    CColorMergeModifier() : CModifierOf(ColorMergeModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    CColorFloat3 MergeColor{1, 1, 1};
};

} // namespace Embervane
