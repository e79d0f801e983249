// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ModifierCollection.h"

#include <algorithm>
#include "Modifiers/Modifier.h"

namespace Embervane {

ModifierCollection::~ModifierCollection()
{
    // Every held modifier is deleted, so pointers obtained through operator[] are invalid
    // afterwards.
    for (CModifier* m : m_modifiers) delete m;
}

// Takes ownership and appends, so the new modifier runs after those already held.
void ModifierCollection::Add(CModifier* modifier) { m_modifiers.push_back(modifier); }

void ModifierCollection::Remove(CModifier* modifier)
{
    if (!modifier) return;
    // Erase-remove takes out every matching entry before the single delete, so no entry points at
    // freed memory.
    m_modifiers.erase(std::remove(m_modifiers.begin(), m_modifiers.end(), modifier), m_modifiers.end());
    delete modifier;
}

void ModifierCollection::RunProcessors(float dt, CParticle* particle)
{
    for (CModifier* m : m_modifiers) m->Process(dt, particle);
}

} // namespace Embervane

namespace Embervane {

void ModifierCollection::RunProcessors(float dt, const SParticleBlock& block)
{
    // Each modifier finishes the whole run before the next one starts.
    for (CModifier* m : m_modifiers) m->ProcessBlock(dt, block);
}

} // namespace Embervane
