// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The achievement flags of the record: a list of requirement ids, free slots
// (-1) after the used ones. A view over the record's list, as a wallet is over
// its money; the list itself stays where the save format has it.
#include <cstdint>
#include <string>

#include "PersonageData.h"

class CPersonageFlags {
public:
    using Slots = int32_t[kFlagSlots];
    // What adding a flag did. Add's own answer (1 for "already there", else
    // the slot) cannot tell "already there" from "stored in slot 1"; this can.
    enum class EAdd { Added, Already, Full, Invalid };

    explicit CPersonageFlags(Slots& slots) : m_slots(slots) {}

    // 1 when the id is in the list (the scan stops at the first free slot).
    static int Has(const Slots& slots, int32_t id);
    int Has(int32_t id) const { return Has(m_slots, id); }
    // 1 when the id was already there; else the slot it went into; 1000 when
    // nothing was stored (list full, or id -1, which marks a free slot).
    int Add(int32_t id);
    EAdd AddResult(int32_t id, int* slot = nullptr);
    // Removes the id and closes the gap; the last slot becomes free.
    void Remove(int32_t id);

    // By requirement key. A key missing from the requirement table changes
    // nothing: SetByName answers 1000 then, HasByName 0.
    int SetByName(const std::wstring& key);
    static int HasByName(const Slots& slots, const std::wstring& key);
    int HasByName(const std::wstring& key) const { return HasByName(m_slots, key); }

private:
    Slots& m_slots;
};
