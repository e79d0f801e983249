// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's HTML debug log. A message is built in steps: InitError sets the
// pending text, ErrorAddFileAndLine its source place (the caller's file and line:
// never typed by hand, so a row always points at the code that filed it),
// AddDebugInfo/Warning/Error files it. Three logs exist: core
// (log.html), sound and video. Each entry is one table row (level, text, source
// file, line), flushed at once so that a crash keeps the log. Entries filed while a log is not open stay in memory only
// (errors are echoed to stderr).
#include <cstdarg>
#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

namespace qelcore {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::wstring text;
    std::wstring file;
    int line = 0;
};

// Where a row was filed. std::source_location where the library has it; clang 14
// over libstdc++ (the fuzzers' compiler) lacks it, and the builtins it is made of
// give the same file and line.
#if defined(__cpp_lib_source_location)
using SourcePlace = std::source_location;
#else
class SourcePlace {
public:
    static constexpr SourcePlace current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept {
        SourcePlace place;
        place.m_file = file;
        place.m_line = line;
        return place;
    }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr unsigned line() const noexcept { return m_line; }

private:
    const char* m_file = "";
    unsigned m_line = 0;
};
#endif

// The newest entries kept in memory per log (older ones are dropped in batches).
constexpr size_t kLogMemoryEntries = 10000;

// Opens (truncates) folder/fileName as the core log and forgets the entries in
// memory. Returns false when it cannot be written.
bool InitDebugSystem(const std::wstring& folder, const std::wstring& fileName);

// printf-style wide format where %s takes a wide string (const wchar_t* or
// std::wstring via .c_str()), %i/%d an int, %f/%.2f a double, %c a wchar_t,
// %x an unsigned int, %% a percent sign. Never handed to swprintf.
void InitError(const wchar_t* format, ...);
void ErrorAddFileAndLine(SourcePlace where = SourcePlace::current());
void AddDebugInfo();
void AddDebugWarning();
void AddDebugError();

// Convenience for code that already has the text: one call files one entry,
// placed at the caller's file and line.
void LogInfo(const std::wstring& text, SourcePlace where = SourcePlace::current());
void LogWarning(const std::wstring& text, SourcePlace where = SourcePlace::current());
void LogError(const std::wstring& text, SourcePlace where = SourcePlace::current());

// A compiler's file name as a row shows it: the path from the tree's top folder
// on ("Source/GameApp.cpp", "Engine/QEL/qelcore/Log.cpp"), whatever the build
// folder or the compiler's form of the path (absolute, "../"); a name outside
// those folders stays whole.
std::wstring LogFileOf(const char* fileName);

// The entries filed on the core log since it was opened (tests read them).
const std::vector<LogEntry>& GetLogEntries();
// True when an entry's text on the core log equals text.
bool LogHasText(const std::wstring& text);
// Rows filed on the core log since the program started (reopening the log
// does not reset it); a row's number is the count before it was filed.
uint64_t GetLogRowCount();
// Looks for a row numbered `from` or later (still in memory) whose text
// contains `text`: true and the first such row's number in *row, or false and
// the number the next row filed will get (where a later search may start).
bool FindLogRowSince(uint64_t from, const std::wstring& text, uint64_t* row);
// Flushes and closes every log (the HTML footer is written).
void ShutdownDebugSystems();

// Formats like InitError without filing anything (%s = wide string; %S and %hs
// a narrow UTF-8 string; width, precision, '-', '+', ' ', '0' flags; d i u x X
// o c s f e g p and the h l ll z length modifiers).
std::wstring FormatWide(const wchar_t* format, ...);
std::wstring FormatWideV(const wchar_t* format, va_list args);

} // namespace qelcore

namespace qelsound {
bool InitDebugSystemSound(const std::wstring& folder, const std::wstring& fileName);
void AddSoundLog(qelcore::LogLevel level, const std::wstring& text);
const std::vector<qelcore::LogEntry>& GetSoundLogEntries();
}

namespace qelvideo {
bool InitDebugSystemVideo(const std::wstring& folder, const std::wstring& fileName);
void AddVideoLog(qelcore::LogLevel level, const std::wstring& text);
const std::vector<qelcore::LogEntry>& GetVideoLogEntries();
} // namespace qelvideo
