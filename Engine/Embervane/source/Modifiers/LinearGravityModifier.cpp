// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/LinearGravityModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

CLinearGravityModifier::CLinearGravityModifier() : CModifierOf(LinearGravityModifierType)
{
    // Default name only; LoadContent replaces it when the element has ModifierName.
    ModifierName = L"LinearGravityModifier";
}

void CLinearGravityModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    // The Y part of Gravity is read, but AtStep uses only X and Z.
    Settings::ReadVec3(element, L"Gravity", Gravity);
}

} // namespace Embervane
