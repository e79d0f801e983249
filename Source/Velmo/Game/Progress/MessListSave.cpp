// SPDX-License-Identifier: GPL-3.0-or-later
// The feed in the player character's record: ten slots, oldest line first.
#include <algorithm>

#include "MessList.h"
#include "Personage.h"
#include "ModelRegistry.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"

namespace {

constexpr size_t kSlotUnits = std::size(SFeedRecord{}.text);

// The icon of a restored line; null when the model does not load.
qelgame::CStaticObject3D* LoadIcon(const std::wstring& name) {
    if (!g_pMessListCore || name.empty()) return nullptr;   // a line without an icon
    auto* icon = new qelgame::CStaticObject3D(g_pMessListCore);
    if (!icon->LoadModel(CMessList::kIconFile, name, 11, 0)) {
        delete icon;
        return nullptr;
    }
    return icon;
}

} // namespace

void CMessList::StoreToPersonage() const {
    if (!g_pPersonage) return;
    SFeedRecord* slots = g_pPersonage->Data().feed;
    int slot = 0;
    for (auto it = m_records.rbegin(); it != m_records.rend() && slot < kFeedRecords; ++it, ++slot) {
        slots[slot].used = 1;
        qelcore::WriteUtf16Field((*it)->Text(), slots[slot].text, kSlotUnits);
        qelcore::WriteUtf16Field((*it)->IconName(), slots[slot].iconName, kSlotUnits);
        slots[slot].icon = (*it)->IconHeight();
    }
    // Slots left over from a longer feed would come back on the next restore.
    for (; slot < kFeedRecords; ++slot) slots[slot].used = 0;
}

void CMessList::RestoreFromPersonage() {
    if (!g_pPersonage) return;
    ClearRecords();
    const SFeedRecord* slots = g_pPersonage->Data().feed;
    for (int slot = 0; slot < kFeedRecords && slots[slot].used; ++slot) {
        const std::wstring text = qelcore::ReadUtf16Field(slots[slot].text, kSlotUnits);
        const std::wstring iconName = qelcore::ReadUtf16Field(slots[slot].iconName, kSlotUnits);
        qelgame::CStaticObject3D* icon = LoadIcon(iconName);
        AddMessage(text, icon, slots[slot].icon, iconName, 1);
    }
}
