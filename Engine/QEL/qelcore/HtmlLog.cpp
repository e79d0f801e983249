// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/HtmlLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "info";
    }
}

// "log.html" -> "log.old.html": where the previous run's log is kept.
std::filesystem::path OldLogPath(const std::filesystem::path& path) {
    std::filesystem::path old = path;
    old.replace_extension();
    old += ".old";
    old += path.extension();
    return old;
}

} // namespace

std::string CHtmlLog::EscapeHtml(const std::wstring& text) {
    // Only the three characters that change the markup: quotes and apostrophes
    // stay, so the texts can be found in the file as written.
    std::string utf8 = WideToUtf8(text), out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

bool CHtmlLog::Open(const std::wstring& folder, const std::wstring& fileName) {
    Close();
    m_entries.clear();
    std::filesystem::path path = NormalizePath(fileName);
    if (!folder.empty()) path = NormalizePath(folder) / path;
    // The previous run's log survives one more start: a crash's log is still
    // there after the game is started again to look at it.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::rename(path, OldLogPath(path), ec);
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file) return false;
    // Room for the rows to come, taken now without growing the file: a disk
    // that fills up later still takes the log's last rows, the errors among them.
    for (off_t room = kReservedBytes; room >= 4096; room /= 4)
        if (::fallocate(fileno(m_file), FALLOC_FL_KEEP_SIZE, 0, room) == 0) break;
    char stamp[64] = "";
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (localtime_r(&now, &tm)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    std::fprintf(m_file,
                 "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%s</title>\n"
                 "<style>body{font-family:sans-serif;font-size:13px}table{border-collapse:collapse}"
                 "td,th{padding:1px 8px;border-bottom:1px solid #ddd;text-align:left;vertical-align:top}"
                 "td.t{white-space:pre-wrap}tr.warning{background:#fff3c4}tr.error{background:#ffd2d2}"
                 "</style></head>\n<body>\n<h3>%s, opened %s</h3>\n<table>\n"
                 "<tr><th>Level</th><th>Text</th><th>File</th><th>Line</th></tr>\n",
                 m_title.c_str(), m_title.c_str(), stamp);
    std::fflush(m_file);
    return true;
}

void CHtmlLog::Add(LogLevel level, const std::wstring& text, const std::wstring& file, int line) {
    if (m_entries.size() >= kLogMemoryEntries + kLogMemoryEntries / 10)
        m_entries.erase(m_entries.begin(), m_entries.end() - (kLogMemoryEntries - 1));
    m_entries.push_back(LogEntry{level, text, file, line});
    ++m_rows;
    // Warnings and errors also reach a person who started the game from a terminal.
    if (level != LogLevel::Info) std::fputs(StderrLine(level, text, file, line).c_str(), stderr);
    if (!m_file) return;
    std::fprintf(m_file, "<tr class=\"%s\"><td>%s</td><td class=\"t\">%s</td><td>%s</td><td>%d</td></tr>\n",
                 LevelName(level), LevelName(level), EscapeHtml(text).c_str(), EscapeHtml(file).c_str(), line);
    // fflush, not fsync: the text reaches the kernel, which keeps it across a crash of
    // the program, and start-up stays fast.
    std::fflush(m_file);
}

std::string CHtmlLog::StderrLine(LogLevel level, const std::wstring& text, const std::wstring& file, int line) const {
    std::string out = "[" + m_title + "] " + LevelName(level) + ": " + WideToUtf8(text);
    if (!file.empty()) out += " (" + WideToUtf8(file) + ":" + std::to_string(line) + ")";
    return out + "\n";
}

void CHtmlLog::Close() {
    if (!m_file) return;
    std::fputs("</table>\n</body></html>\n", m_file);
    std::fflush(m_file);
    // The room reserved at open and not written is given back: a closed log
    // takes what its text needs (a truncate to its own length frees the blocks past it).
    if (const long size = std::ftell(m_file); size >= 0 && ::ftruncate(fileno(m_file), size) != 0) {
        // Not given back: the log keeps its reserved room, its text is whole.
    }
    std::fclose(m_file);
    m_file = nullptr;
}

} // namespace qelcore
