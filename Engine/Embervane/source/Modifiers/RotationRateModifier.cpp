// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/RotationRateModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CRotationRateModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"InitialRate", InitialRate);
    Settings::ReadFloat(element, L"FinalRate", FinalRate);
}

// dt is unused because the angle is set outright rather than added to.
void CRotationRateModifier::Apply(float, const SParticleRef& p) const
{
    // The previous rotation is overwritten. For example, InitialRate 0, FinalRate 1 and a life
    // fraction of 0.25 give 0.25.
    p.rotation = InitialRate + LifeFraction(p) * (FinalRate - InitialRate);
}

} // namespace Embervane
