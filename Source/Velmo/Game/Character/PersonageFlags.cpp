// SPDX-License-Identifier: GPL-3.0-or-later
// Achievement flags, owned goods and the pending queue of the player character.
#include "Personage.h"

#include "RequirementNames.h"
#include "qelcore/Log.h"

namespace {

constexpr int32_t kFree = -1;

void LogError(const wchar_t* text, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(text);
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

// The id of a requirement key; 0 when the table does not know it.
int32_t RequirementId(const std::wstring& key) { return CRequirementNames::GetRequirementId(key); }

} // namespace

// --- flags

int CPersonage::HasFlag(int32_t id) const {
    if (id == kFree) return 0;
    for (int32_t flag : m_Data.flags) {
        if (flag == kFree) return 0;
        if (flag == id) return 1;
    }
    return 0;
}

CPersonage::EFlagAdd CPersonage::AddFlagResult(int32_t id, int* slot) {
    if (slot) *slot = kFlagSlots;
    if (id == kFree) return EFlagAdd::Invalid;
    for (int i = 0; i < kFlagSlots; ++i) {
        int32_t& flag = m_Data.flags[i];
        if (flag == id) {
            if (slot) *slot = i;
            return EFlagAdd::Already;
        }
        if (flag == kFree) {
            flag = id;
            if (slot) *slot = i;
            return EFlagAdd::Added;
        }
    }
    return EFlagAdd::Full;
}

int CPersonage::AddFlag(int32_t id) {
    int slot = kFlagSlots;
    switch (AddFlagResult(id, &slot)) {
    case EFlagAdd::Already: return 1;
    case EFlagAdd::Added: return slot;
    default: return kFlagSlots;
    }
}

void CPersonage::RemoveFlag(int32_t id) {
    if (id == kFree) return;
    for (int i = 0; i < kFlagSlots; ++i) {
        if (m_Data.flags[i] == kFree) return;
        if (m_Data.flags[i] != id) continue;
        for (int j = i; j + 1 < kFlagSlots; ++j) m_Data.flags[j] = m_Data.flags[j + 1];
        m_Data.flags[kFlagSlots - 1] = kFree;
        return;
    }
}

int CPersonage::SetFlagByName(const std::wstring& key) {
    const int32_t id = RequirementId(key);
    return id != 0 ? AddFlag(id) : kFlagSlots;
}

void CPersonage::RemoveFlagByName(const std::wstring& key) {
    if (const int32_t id = RequirementId(key)) RemoveFlag(id);
}

int CPersonage::HasFlagByName(const std::wstring& key) const {
    const int32_t id = RequirementId(key);
    return id != 0 ? HasFlag(id) : 0;
}

// --- owned goods

int CPersonage::HasMemForPurchasedItem(int32_t type, int32_t id) const {
    if (type < 0 || type >= MaxNumOfMemOwnedItemTypes || id == kFree) return 0;
    for (const SOwnedItem& item : m_Data.OwnedItems[type])
        if (item.itemId == id) return 1;
    return 0;
}

void CPersonage::SetMemForPurchasedItem(uint32_t type, int32_t id, float value) {
    if (type >= static_cast<uint32_t>(MaxNumOfMemOwnedItemTypes)) {
        LogError(L"ItemType out of MaxNumOfMemOwnedItemTypes in CPersonage::SetMemForPurchasedItem!");
        return;
    }
    if (id == kFree || HasMemForPurchasedItem(static_cast<int32_t>(type), id)) return;
    for (SOwnedItem& item : m_Data.OwnedItems[type]) {
        if (item.itemId != kFree) continue;
        item.value = value;
        item.itemId = id;
        return;
    }
    LogError(L"Overflow of Data.OwnedItems in CPersonage::SetMemForPurchasedItem!");
}

float CPersonage::RemMemForPurchasedItem(uint32_t type, int32_t id) {
    if (type >= static_cast<uint32_t>(MaxNumOfMemOwnedItemTypes)) {
        LogError(L"ItemType out of MaxNumOfMemOwnedItemTypes in CPersonage::RemMemForPurchasedItem!");
        return 0.0f;
    }
    // A free slot keeps the value of the item it held: never hand that out.
    if (id == kFree) return 0.0f;
    for (SOwnedItem& item : m_Data.OwnedItems[type]) {
        if (item.itemId != id) continue;
        item.itemId = kFree;
        return item.value < 0.0f ? 0.0f : item.value;
    }
    return 0.0f;
}

// --- pending values

int CPersonage::AddPending(int32_t id, float value) {
    if (id == kFree) return 0;
    for (SPendingValue& p : m_Data.pending) {
        if (p.id != kFree) continue;
        p.id = id;
        p.value = value;
        return 1;
    }
    return 0;
}

CPersonage::SPending CPersonage::TakePending() {
    for (SPendingValue& p : m_Data.pending) {
        if (p.id == kFree) continue;
        SPending taken{p.id, p.value};
        p.id = kFree;
        p.value = 0.0f;
        return taken;
    }
    return {kFree, 0.0f};
}

int CPersonage::HasPending() const {
    for (const SPendingValue& p : m_Data.pending)
        if (p.id != kFree) return 1;
    return 0;
}
