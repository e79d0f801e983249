// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/OpacityInterpolatorModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// Base keys come first, then two independent sets of stops: the plain opacity and the overlay each
// have their own middle position.
void COpacityInterpolatorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat01(element, L"InitialOpacity", InitialOpacity);
    Settings::ReadFloat01(element, L"MiddleOpacity", MiddleOpacity);
    Settings::ReadFloat01(element, L"MiddlePosition", MiddlePosition);
    Settings::ReadFloat01(element, L"FinalOpacity", FinalOpacity);
    Settings::ReadFloat01(element, L"InitialOpacityOverlay", InitialOpacityOverlay);
    Settings::ReadFloat01(element, L"MiddleOpacityOverlay", MiddleOpacityOverlay);
    Settings::ReadFloat01(element, L"MiddlePositionOverlay", MiddlePositionOverlay);
    Settings::ReadFloat01(element, L"FinalOpacityOverlay", FinalOpacityOverlay);
}

void COpacityInterpolatorModifier::Apply(float, const SParticleRef& p) const
{
    // The all-zero test is done per channel. With the defaults, the normal stops (1, 0, 1) are
    // driven, while the overlay stops (0, 0, 0) leave the overlay to other modifiers.
    if (InitialOpacity != 0.0f || MiddleOpacity != 0.0f || FinalOpacity != 0.0f)
        p.opacityNormal = ThreePoint(p, InitialOpacity, MiddleOpacity, FinalOpacity, MiddlePosition);
    if (InitialOpacityOverlay != 0.0f || MiddleOpacityOverlay != 0.0f || FinalOpacityOverlay != 0.0f)
        p.opacityOverlay = ThreePoint(p, InitialOpacityOverlay, MiddleOpacityOverlay,
                                       FinalOpacityOverlay, MiddlePositionOverlay);
}

} // namespace Embervane
