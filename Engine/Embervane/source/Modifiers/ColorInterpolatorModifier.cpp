// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ColorInterpolatorModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// The base settings are read first. A key that is absent leaves that colour or MiddlePosition
// unchanged.
void CColorInterpolatorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadColor(element, L"InitialColor", InitialColor);
    Settings::ReadColor(element, L"MiddleColor", MiddleColor);
    Settings::ReadFloat(element, L"MiddlePosition", MiddlePosition);
    Settings::ReadColor(element, L"FinalColor", FinalColor);
}

// dt is unused. Each of red, green and blue is set on its own from its three colour stops and the
// shared MiddlePosition; no other field of the particle is written.
void CColorInterpolatorModifier::Apply(float, const SParticleRef& p) const
{
    const float m = MiddlePosition;
    p.r = ThreePoint(p, InitialColor.Red, MiddleColor.Red, FinalColor.Red, m);
    p.g = ThreePoint(p, InitialColor.Green, MiddleColor.Green, FinalColor.Green, m);
    p.b = ThreePoint(p, InitialColor.Blue, MiddleColor.Blue, FinalColor.Blue, m);
}

} // namespace Embervane
