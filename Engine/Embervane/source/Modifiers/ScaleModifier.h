// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scales X and Z relative to the particle's release scale, blending the factor
// from Initial to Ultimate over the life.
#include "Modifiers/Modifier.h"

namespace Embervane {

class CScaleModifier : public CModifierOf<CScaleModifier> {
public:
    CScaleModifier() : CModifierOf(ScaleModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    // The release scale times Initial + f x (Ultimate - Initial).
    struct LifeBlend {
        float from, span;
        void operator()(const SParticleRef& p, float f) const
        {
            const float k = from + f * span;
            p.sx = p.rsx * k;
            p.sz = p.rsz * k;
        }
    };
    LifeBlend AtLife() const { return {InitialScale, UltimateScale - InitialScale}; }

    float InitialScale = 1.0f;
    float UltimateScale = 0.0f;
};

} // namespace Embervane
