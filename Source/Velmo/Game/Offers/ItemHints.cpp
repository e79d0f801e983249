// SPDX-License-Identifier: GPL-3.0-or-later
// Hint lines of an offer, capped so that an offer with many requirements
// cannot overrun the panel.
#include "ItemHints.h"

#include <cmath>

#include "Item.h"
#include "KeyedTexts.h"
#include "qelcore/Log.h"

bool CItemHints::Add(std::wstring text, int alignment, int style, int mark, int advance, float width) {
    // Only the first dropped line is logged, because m_dropped is post-incremented: 12 lines log
    // one warning and leave Dropped() at 2.
    if (m_lines.size() >= kMaxLines) {
        if (m_dropped++ == 0)
            qelcore::LogWarning(L"Hint of an offer holds more than " + std::to_wstring(kMaxLines) +
                                L" lines; the rest are left out (first dropped: \"" + text + L"\")");
        return false;
    }
    m_lines.push_back(std::make_unique<SHintRecord>(std::move(text), alignment, style, mark, advance, width));
    return true;
}

// The header is added only when there is at least one key, and it counts toward the cap: a header
// plus 9 keys fill all 10 lines.
void CItemHints::AddRequirements(const std::vector<std::wstring>& keys) {
    if (keys.empty()) return;
    Add(CKeyedTexts::GetText(L"t_default_req"), 0, 0, 0, 1, 200.0f);
    for (const std::wstring& key : keys)
        Add(CKeyedTexts::GetText(key), 1, 1, IsRequirementSatisfied(key), 1, 300.0f);
}

void CItemHints::AddValue(float value, const wchar_t* hintKey) {
    // trunc cuts toward zero, so 3.9 is shown as "+3".
    const long whole = static_cast<long>(std::trunc(value));
    Add(L"+" + std::to_wstring(whole) + L" " + CKeyedTexts::GetText(hintKey), 2, 1, 0, 1, 200.0f);
}

// Each line is released from its unique_ptr, so the caller owns it. m_dropped is not reset.
std::vector<SHintRecord*> CItemHints::Release() {
    std::vector<SHintRecord*> out;
    out.reserve(m_lines.size());
    for (auto& line : m_lines) out.push_back(line.release());
    m_lines.clear();
    return out;
}
