// SPDX-License-Identifier: GPL-3.0-or-later
#include "Effect/EmitterCollection.h"

#include <algorithm>
#include "Emitters/BasicEmitter.h"

namespace Embervane {

// The list gets a null parent, and it starts with no emitters.
CEmitterCollection::CEmitterCollection(qelgame::CGameCore* core) : qelgame::CBaseGeometryObject(core, nullptr) {}

// Stores the pointer as given: null entries and repeats are accepted, and the list does not take
// ownership of it.
void CEmitterCollection::AddEmitter(CBasicEmitter* emitter) { m_emitters.push_back(emitter); }

int CEmitterCollection::IndexOf(const std::wstring& name) const
{
    // A linear scan returns the first match, so when two names are the same the earlier one wins;
    // null entries are skipped.
    for (size_t i = 0; i < m_emitters.size(); ++i)
        if (m_emitters[i] && m_emitters[i]->EmitterName == name) return static_cast<int>(i);
    return -1;
}

CBasicEmitter* CEmitterCollection::ObjectOf(const std::wstring& name) const
{
    const int i = IndexOf(name);
    // When IndexOf misses, the result is null rather than an index of -1 into the vector.
    return i < 0 ? nullptr : m_emitters[static_cast<size_t>(i)];
}

void CEmitterCollection::Remove(CBasicEmitter* emitter)
{
    if (!emitter) return;
    m_emitters.erase(std::remove(m_emitters.begin(), m_emitters.end(), emitter), m_emitters.end());
    delete emitter;
}

} // namespace Embervane
