// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Straight blend of both opacities over the life; a channel whose two ends
// are 0 is forced to 0.
#include "Modifiers/Modifier.h"

namespace Embervane {

class COpacityModifier : public CModifierOf<COpacityModifier> {
public:
    COpacityModifier() : CModifierOf(OpacityModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    // Initial + f x (Ultimate - Initial) per channel; a channel whose two
    // ends are 0 is 0.
    struct LifeBlend {
        float normal, normalSpan, overlay, overlaySpan;
        bool normalZero, overlayZero;
        void operator()(const SParticleRef& p, float f) const
        {
            p.opacityNormal = normalZero ? 0.0f : normal + f * normalSpan;
            p.opacityOverlay = overlayZero ? 0.0f : overlay + f * overlaySpan;
        }
    };
    LifeBlend AtLife() const
    {
        return {InitialOpacity,
                UltimateOpacity - InitialOpacity,
                InitialOpacityOverlay,
                UltimateOpacityOverlay - InitialOpacityOverlay,
                InitialOpacity == 0.0f && UltimateOpacity == 0.0f,
                InitialOpacityOverlay == 0.0f && UltimateOpacityOverlay == 0.0f};
    }

    float InitialOpacity = 1.0f;
    float UltimateOpacity = 0.0f;
    float InitialOpacityOverlay = 0.0f;
    float UltimateOpacityOverlay = 0.0f;
};

} // namespace Embervane
