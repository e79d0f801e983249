// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/RotationModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// The base settings come first, then RotationRate, which AtStep multiplies by dt to give each
// frame's turn.
void CRotationModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"RotationRate", RotationRate);
}

} // namespace Embervane
