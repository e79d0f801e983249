// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessory catalogue: a part per piece, head shape and gender. Every entry
// is read at start; its models are loaded the first time a figure wearing it is
// drawn, since loading them all made the start some hundred loading steps longer.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

class CColorObj;
class TiXmlElement;

class CPersAccessories {
public:
    // Makes the part of an entry (its models loaded); null when it cannot.
    using Loader = std::function<CColorObj*(const TiXmlElement&)>;

    explicit CPersAccessories(Loader loader);
    ~CPersAccessories();
    CPersAccessories(const CPersAccessories&) = delete;
    CPersAccessories& operator=(const CPersAccessories&) = delete;

    // Deletes every entry and every loaded part.
    void Clear();
    // Keeps the entry unless the key is taken; false for a repeat.
    bool Add(int gender, int headType, int itemId, const TiXmlElement& entry);
    bool Has(int gender, int headType, int itemId) const;
    // The part, loaded on the first call for its key; null for an unknown key or a part
    // that did not load (not tried again).
    CColorObj* Get(int gender, int headType, int itemId);

    size_t EntryCount() const { return m_entries.size(); }
    size_t EntryCount(int gender, int headType) const;
    size_t LoadedCount() const;

private:
    struct SEntry {
        std::unique_ptr<TiXmlElement> element;
        std::unique_ptr<CColorObj> part;
        bool tried = false;
    };
    std::map<std::tuple<int, int, int>, SEntry> m_entries;
    Loader m_loader;
};
