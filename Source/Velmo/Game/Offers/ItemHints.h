// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint lines of one offer, built before they are handed to the hint
// panel. The panel takes at most kMaxLines; further lines are dropped with a
// warning instead of running past the end.
#include <memory>
#include <string>
#include <vector>

#include "HintRecord.h"

class CItemHints {
public:
    static constexpr size_t kMaxLines = 10;

    // Adds one line (integers in the order alignment, style, mark, advance);
    // false when the list is full and the line was dropped.
    bool Add(std::wstring text, int alignment, int style, int mark, int advance, float width);
    // The requirement header and one marked line per key, when there are keys.
    void AddRequirements(const std::vector<std::wstring>& keys);
    // A value line: "+" value truncated, a blank, and the k_hint text of key.
    void AddValue(float value, const wchar_t* hintKey);

    size_t Size() const { return m_lines.size(); }
    size_t Dropped() const { return m_dropped; }
    const SHintRecord& operator[](size_t i) const { return *m_lines[i]; }
    // Hands the lines over (the caller frees them); the list is empty afterwards.
    std::vector<SHintRecord*> Release();

private:
    std::vector<std::unique_ptr<SHintRecord>> m_lines;
    size_t m_dropped = 0;
};
