// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Straight colour blend over the whole life.
#include "Modifiers/Modifier.h"
#include "Values/ColorFloat3.h"

namespace Embervane {

class CColorModifier : public CModifierOf<CColorModifier> {
public:
    CColorModifier() : CModifierOf(ColorModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    // Initial + f x (Ultimate - Initial) per channel.
    struct LifeBlend {
        // from is InitialColor and span is the difference to UltimateColor, so f = 0 gives Initial
        // and f = 1 gives Ultimate.
        CColorFloat3 from, span;
        void operator()(const SParticleRef& p, float f) const
        {
            p.r = from.Red + f * span.Red;
            p.g = from.Green + f * span.Green;
            p.b = from.Blue + f * span.Blue;
        }
    };
    // Built on each Process call, or once per run in ProcessBlock, so the subtraction is not
    // repeated per particle. Example: Initial (0,0,0), Ultimate (1,1,1) and f = 0.25 give 0.25 on
    // every channel.
    LifeBlend AtLife() const
    {
        return {InitialColor, CColorFloat3(UltimateColor.Red - InitialColor.Red,
                                           UltimateColor.Green - InitialColor.Green,
                                           UltimateColor.Blue - InitialColor.Blue)};
    }

    CColorFloat3 InitialColor{0, 0, 0};
    CColorFloat3 UltimateColor{1, 1, 1};
};

} // namespace Embervane
