// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Log.h"

#include <cstdarg>
#include <mutex>
#include <string_view>
#include "qelcore/HtmlLog.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

// Every log call may come from the sound thread too: one lock for all.
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
// Each log is created on first use and lives until the program ends; ShutdownDebugSystems closes
// all three.
CHtmlLog& Core() { static CHtmlLog log("log"); return log; }
CHtmlLog& Sound() { static CHtmlLog log("soundlog"); return log; }
CHtmlLog& Video() { static CHtmlLog log("videolog"); return log; }

// One shared instance holds the message that InitError and ErrorAddFileAndLine build, until an
// AddDebug call files it.
struct SPending {
    std::wstring text, file;
    int line = 0;
};
SPending& Pending() { static SPending p; return p; }

void FilePending(LogLevel level) {
    std::lock_guard<std::mutex> guard(Lock());
    SPending& p = Pending();
    Core().Add(level, p.text, p.file, p.line);
    p = SPending{};
}

// The file name is shortened before the lock is taken, because LogFileOf reads only its argument.
void FileAt(LogLevel level, const std::wstring& text, const SourcePlace& where) {
    const std::wstring file = LogFileOf(where.file_name());
    std::lock_guard<std::mutex> guard(Lock());
    Core().Add(level, text, file, static_cast<int>(where.line()));
}

// The tree's top folders that a row's file starts from.
bool IsTopFolder(std::string_view name) {
    for (std::string_view top : {"Source", "Engine", "tests", "bench", "fuzz", "tools"})
        if (name == top) return true;
    return false;
}

} // namespace

// A message half built before the log was reopened is dropped instead of being filed into the new
// log.
bool InitDebugSystem(const std::wstring& folder, const std::wstring& fileName) {
    std::lock_guard<std::mutex> guard(Lock());
    Pending() = SPending{};
    return Core().Open(folder, fileName);
}

// Formatting happens outside the lock. Only the text is replaced, so ErrorAddFileAndLine may come
// before or after this call.
void InitError(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring text = FormatWideV(format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(Lock());
    Pending().text = std::move(text);
}

// A null name gives an empty result.
std::wstring LogFileOf(const char* fileName) {
    const std::string_view path = fileName ? fileName : "";
    // The last run of top folders named in the path, from its first: the checkout
    // itself may sit below a folder of the same name, and the tests mirror the
    // tree (tests/Engine/...), so a top folder right inside another one belongs to it.
    size_t from = std::string_view::npos;
    bool previousWasTop = false;
    size_t start = 0;
    // Only folders that come before a '/' are examined. The file name itself never counts as a
    // folder, and a path with no '/' is returned whole.
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', start)) {
        const bool top = IsTopFolder(path.substr(start, slash - start));
        // Example: in "/Engine/x/Source/GameApp.cpp", from is set at Engine, then set again at
        // Source after the non-top folder x, which gives "Source/GameApp.cpp". In
        // "/a/tests/Engine/f.cpp", Engine directly follows tests, so from stays at tests.
        if (top && !previousWasTop) from = start;
        previousWasTop = top;
        start = slash + 1;
    }
    return Utf8ToWide(from == std::string_view::npos ? path : path.substr(from));
}

void ErrorAddFileAndLine(SourcePlace where) {
    std::wstring file = LogFileOf(where.file_name());
    std::lock_guard<std::mutex> guard(Lock());
    Pending().file = std::move(file);
    Pending().line = static_cast<int>(where.line());
}

void AddDebugInfo() { FilePending(LogLevel::Info); }
void AddDebugWarning() { FilePending(LogLevel::Warning); }
void AddDebugError() { FilePending(LogLevel::Error); }

// These calls bypass the pending message, so a message being built is neither filed nor reset.
void LogInfo(const std::wstring& text, SourcePlace where) { FileAt(LogLevel::Info, text, where); }
void LogWarning(const std::wstring& text, SourcePlace where) { FileAt(LogLevel::Warning, text, where); }
void LogError(const std::wstring& text, SourcePlace where) { FileAt(LogLevel::Error, text, where); }

const std::vector<LogEntry>& GetLogEntries() { return Core().Entries(); }

// Looks for an exact match among the entries still in memory, unlike FindLogRowSince, which looks
// for a substring.
bool LogHasText(const std::wstring& text) {
    std::lock_guard<std::mutex> guard(Lock());
    for (const LogEntry& e : Core().Entries())
        if (e.text == text) return true;
    return false;
}

uint64_t GetLogRowCount() {
    std::lock_guard<std::mutex> guard(Lock());
    return Core().Rows();
}

bool FindLogRowSince(uint64_t from, const std::wstring& text, uint64_t* row) {
    std::lock_guard<std::mutex> guard(Lock());
    const std::vector<LogEntry>& entries = Core().Entries();
    const uint64_t total = Core().Rows();
    const uint64_t first = total - entries.size();   // the row number of entries[0]
    // Example: if 10500 rows have been filed and 10000 are kept, first is 500. A search from 200
    // then starts at row 500, and row r sits at entries[r - 500].
    for (uint64_t r = from > first ? from : first; r < total; ++r) {
        if (entries[r - first].text.find(text) == std::wstring::npos) continue;
        if (row) *row = r;
        return true;
    }
    // When nothing is found, this is the next row's number, where a later search can start.
    if (row) *row = total;
    return false;
}

// All three logs close under one lock, so no row is added to any of them while they close.
void ShutdownDebugSystems() {
    std::lock_guard<std::mutex> guard(Lock());
    Core().Close();
    Sound().Close();
    Video().Close();
}

} // namespace qelcore

namespace qelsound {
bool InitDebugSystemSound(const std::wstring& folder, const std::wstring& fileName) {
    std::lock_guard<std::mutex> guard(qelcore::Lock());
    return qelcore::Sound().Open(folder, fileName);
}
void AddSoundLog(qelcore::LogLevel level, const std::wstring& text) {
    std::lock_guard<std::mutex> guard(qelcore::Lock());
    qelcore::Sound().Add(level, text, L"", 0);
}
const std::vector<qelcore::LogEntry>& GetSoundLogEntries() { return qelcore::Sound().Entries(); }
} // namespace qelsound

namespace qelvideo {
bool InitDebugSystemVideo(const std::wstring& folder, const std::wstring& fileName) {
    std::lock_guard<std::mutex> guard(qelcore::Lock());
    return qelcore::Video().Open(folder, fileName);
}
void AddVideoLog(qelcore::LogLevel level, const std::wstring& text) {
    std::lock_guard<std::mutex> guard(qelcore::Lock());
    qelcore::Video().Add(level, text, L"", 0);
}
const std::vector<qelcore::LogEntry>& GetVideoLogEntries() { return qelcore::Video().Entries(); }
} // namespace qelvideo
