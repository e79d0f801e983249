// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ColorMergeModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// Base keys (name, Enabled) are read first, then MergeColor.
void CColorMergeModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadColor(element, L"MergeColor", MergeColor);
}

void CColorMergeModifier::Apply(float, const SParticleRef& p) const
{
    // The weight ignores dt. Example: at age 5, w = 0.35, so a red of 0 pulled towards a
    // MergeColor red of 1 becomes 0.35 in one call.
    const float w = p.age * 0.07f;
    p.r = w * MergeColor.Red + (1.0f - w) * p.r;
    p.g = w * MergeColor.Green + (1.0f - w) * p.g;
    p.b = w * MergeColor.Blue + (1.0f - w) * p.b;
}

} // namespace Embervane
