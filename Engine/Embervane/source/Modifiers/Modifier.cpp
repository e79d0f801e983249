// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/Modifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

// Every concrete LoadContent shown calls this before reading its own keys.
void CModifier::LoadContent(TiXmlElement* element)
{
    Settings::ReadText(element, L"ModifierName", ModifierName);
    Settings::ReadBool(element, L"Enabled", Enabled);
}

void CModifier::CloneBaseSettings(CModifier* target)
{
    // Clone calls this after the copy constructor. Example: a source named Smoke gives a copy
    // named Smoke_Cloned.
    target->ModifierName = ModifierName + L"_Cloned";
    target->Enabled = Enabled;
    target->m_type = m_type;
}

} // namespace Embervane
