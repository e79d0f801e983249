// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/DampingModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// Base keys come first, then DampingCoefficient, which AtStep reads again on every use.
void CDampingModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"DampingCoefficient", DampingCoefficient);
}

} // namespace Embervane
