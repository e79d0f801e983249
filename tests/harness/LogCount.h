// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting the log entries a test filed: those from index `start` on, of one
// level when one is given, whose text contains `part`.
#include <cstddef>
#include <optional>
#include <string>

#include "qelcore/Log.h"

namespace rwtest {

inline size_t CountLogSince(size_t start, std::optional<qelcore::LogLevel> level, const std::wstring& part = L"") {
    size_t n = 0;
    const auto& all = qelcore::GetLogEntries();
    for (size_t i = start; i < all.size(); ++i)
        if ((!level || all[i].level == *level) && all[i].text.find(part) != std::wstring::npos) ++n;
    return n;
}

} // namespace rwtest
