// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersAccessories.h"

#include <climits>

#include <tinyxml.h>

#include "ColorObj.h"

CPersAccessories::CPersAccessories(Loader loader) : m_loader(std::move(loader)) {}

CPersAccessories::~CPersAccessories() = default;

void CPersAccessories::Clear() { m_entries.clear(); }

bool CPersAccessories::Add(int gender, int headType, int itemId, const TiXmlElement& entry) {
    // try_emplace creates an entry only for a new key, so a repeat keeps the first element and
    // returns false.
    auto [it, added] = m_entries.try_emplace({gender, headType, itemId});
    // The element is cloned, so the entry does not depend on the caller's document staying alive.
    if (added) it->second.element.reset(static_cast<TiXmlElement*>(entry.Clone()));
    return added;
}

bool CPersAccessories::Has(int gender, int headType, int itemId) const {
    return m_entries.count({gender, headType, itemId}) != 0;
}

CColorObj* CPersAccessories::Get(int gender, int headType, int itemId) {
    auto it = m_entries.find({gender, headType, itemId});
    if (it == m_entries.end()) return nullptr;
    SEntry& entry = it->second;
    // tried is set before loading, so a loader that returns null is not asked again for that key.
    if (!entry.tried) {
        entry.tried = true;
        if (m_loader) entry.part.reset(m_loader(*entry.element));
    }
    return entry.part.get();
}

size_t CPersAccessories::EntryCount(int gender, int headType) const {
    size_t n = 0;
    // Keys sort by gender, head type, then item, so one pair's entries are contiguous and INT_MIN
    // reaches the first.
    for (auto it = m_entries.lower_bound({gender, headType, INT_MIN});
         it != m_entries.end() && std::get<0>(it->first) == gender && std::get<1>(it->first) == headType; ++it)
        ++n;
    return n;
}

size_t CPersAccessories::LoadedCount() const {
    size_t n = 0;
    // Entries not yet asked for, or whose part failed to load, count zero.
    for (const auto& [key, entry] : m_entries) n += entry.part ? 1 : 0;
    return n;
}
