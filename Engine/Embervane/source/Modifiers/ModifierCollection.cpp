// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ModifierCollection.h"

#include <algorithm>
#include "Modifiers/Modifier.h"

namespace Embervane {

ModifierCollection::~ModifierCollection()
{
    for (CModifier* m : m_modifiers) delete m;
}

void ModifierCollection::Add(CModifier* modifier) { m_modifiers.push_back(modifier); }

} // namespace Embervane

namespace Embervane {

void ModifierCollection::RunProcessors(float dt, const SParticleBlock& block)
{
    for (CModifier* m : m_modifiers) m->ProcessBlock(dt, block);
}

} // namespace Embervane
