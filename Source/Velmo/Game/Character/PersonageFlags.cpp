// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonageFlags.h"

#include "RequirementNames.h"

namespace {

// -1 marks a free slot, and used ids are packed before the first one.
constexpr int32_t kFreeFlag = -1;

// The id of a requirement key; 0 when the table does not know it.
int32_t RequirementId(const std::wstring& key) { return CRequirementNames::GetRequirementId(key); }

} // namespace

// Because used ids come first, a free slot ends the search. Asking for -1 always answers 0.
int CPersonageFlags::Has(const Slots& slots, int32_t id) {
    if (id == kFreeFlag) return 0;
    for (int32_t flag : slots) {
        if (flag == kFreeFlag) return 0;
        if (flag == id) return 1;
    }
    return 0;
}

// Within the packed list the scan meets an existing id before any free slot, so an id is stored
// only once. The slot stays kFlagSlots when the list is full or the id is -1.
CPersonageFlags::EAdd CPersonageFlags::AddResult(int32_t id, int* slot) {
    if (slot) *slot = kFlagSlots;
    if (id == kFreeFlag) return EAdd::Invalid;
    for (int i = 0; i < kFlagSlots; ++i) {
        int32_t& flag = m_slots[i];
        if (flag == id) {
            if (slot) *slot = i;
            return EAdd::Already;
        }
        if (flag == kFreeFlag) {
            flag = id;
            if (slot) *slot = i;
            return EAdd::Added;
        }
    }
    return EAdd::Full;
}

int CPersonageFlags::Add(int32_t id) {
    int slot = kFlagSlots;
    switch (AddResult(id, &slot)) {
    case EAdd::Already: return 1;
    case EAdd::Added: return slot;
    default: return kFlagSlots;
    }
}

// Shifting the later ids down one keeps the list packed. An id not found before the first free
// slot leaves the list unchanged.
void CPersonageFlags::Remove(int32_t id) {
    if (id == kFreeFlag) return;
    for (int i = 0; i < kFlagSlots; ++i) {
        if (m_slots[i] == kFreeFlag) return;
        if (m_slots[i] != id) continue;
        for (int j = i; j + 1 < kFlagSlots; ++j) m_slots[j] = m_slots[j + 1];
        m_slots[kFlagSlots - 1] = kFreeFlag;
        return;
    }
}

int CPersonageFlags::SetByName(const std::wstring& key) {
    const int32_t id = RequirementId(key);
    return id != 0 ? Add(id) : kFlagSlots;
}

int CPersonageFlags::HasByName(const Slots& slots, const std::wstring& key) {
    const int32_t id = RequirementId(key);
    return id != 0 ? Has(slots, id) : 0;
}
