// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/DrawnControls.h"

namespace qelcore {

void CDrawnControls::Add(const std::wstring& name, float x, float z, bool enabled) {
    // A new slot is added only when every slot is in use; after BeginFrame, old slots and their
    // string capacity are reused.
    if (m_count == m_records.size()) m_records.emplace_back();
    SDrawnControl& r = m_records[m_count++];
    r.name.assign(name);
    r.x = x;
    r.z = z;
    r.enabled = enabled;
}

const SDrawnControl* CDrawnControls::FindTopMost(const std::wstring& name) const {
    // Scans backwards so that the control drawn last under that name is found first.
    for (size_t i = m_count; i-- > 0;)
        if (m_records[i].name == name) return &m_records[i];
    return nullptr;
}

} // namespace qelcore
