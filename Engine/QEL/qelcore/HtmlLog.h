// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One HTML log file: a header at open, one table row per entry flushed at once,
// a footer at close. Keeps the newest entries in memory; warnings and errors
// also go to standard error. Not locked: the log functions (Log.cpp)
// serialise every call.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include "qelcore/Log.h"

namespace qelcore {

class CHtmlLog {
public:
    explicit CHtmlLog(const char* title) : m_title(title) {}
    ~CHtmlLog() { Close(); }
    CHtmlLog(const CHtmlLog&) = delete;
    CHtmlLog& operator=(const CHtmlLog&) = delete;

    // Keeps an existing file as <name>.old.html, starts the file afresh with
    // the header; the memory entries are cleared.
    bool Open(const std::wstring& folder, const std::wstring& fileName);
    void Add(LogLevel level, const std::wstring& text, const std::wstring& file, int line);
    void Close();           // footer, then close; entries stay in memory
    bool IsOpen() const { return m_file != nullptr; }
    const std::vector<LogEntry>& Entries() const { return m_entries; }
    // Entries added since the program started (reopening does not reset it):
    // the newest entry in memory is row Rows() - 1.
    uint64_t Rows() const { return m_rows; }

    static std::string EscapeHtml(const std::wstring& text);
    // Disk room taken for the file at open (less when the disk has less).
    static constexpr long kReservedBytes = 1L << 20;
    // The one line a warning or an error also gets on standard error:
    // "[log] error: text (Source\\GameApp:120)".
    std::string StderrLine(LogLevel level, const std::wstring& text, const std::wstring& file, int line) const;

private:
    std::string m_title;
    std::FILE* m_file = nullptr;
    std::vector<LogEntry> m_entries;
    uint64_t m_rows = 0;
};

} // namespace qelcore
