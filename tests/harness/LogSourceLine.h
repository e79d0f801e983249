// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line of the tree's sources that a log row names: a test checks a row's
// place against the code that filed it.
#include <filesystem>
#include <fstream>
#include <string>

#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

namespace rwtest {

// The text of the row's line in its file below the tree's root; empty when the
// file or the line does not exist.
inline std::string SourceLineOf(const qelcore::LogEntry& row) {
    if (row.file.empty() || row.line <= 0) return {};
    std::ifstream in(std::filesystem::path(RW_SOURCE_DIR) / qelcore::WideToUtf8(row.file));
    std::string text;
    for (int n = 0; n < row.line; ++n)
        if (!std::getline(in, text)) return {};
    return text;
}

// Whether the row names a line of the tree that holds `code`: the call that filed it.
inline bool FiledAt(const qelcore::LogEntry& row, const std::string& code) {
    return SourceLineOf(row).find(code) != std::string::npos;
}

} // namespace rwtest
