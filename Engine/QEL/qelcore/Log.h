#pragma once
// The engine's HTML debug log. A message is built in steps: InitError sets the
// pending text, ErrorAddFileAndLine its source place, AddDebugInfo/Warning/Error
// files it. Three logs exist: core (log.html), sound and video.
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

// Opens (truncates) folder/fileName as the core log. Returns false when it cannot be written.
bool InitDebugSystem(const std::wstring& folder, const std::wstring& fileName);

// printf-style wide format where %s takes a wide string (const wchar_t* or
// std::wstring via .c_str()), %i/%d an int, %f/%.2f a double, %c a wchar_t,
// %x an unsigned int, %% a percent sign. Never handed to swprintf.
void InitError(const wchar_t* format, ...);
void ErrorAddFileAndLine(const wchar_t* file, int line);
void AddDebugInfo();
void AddDebugWarning();
void AddDebugError();

// Convenience for code that already has the text: one call files one entry.
void LogInfo(const std::wstring& text, const wchar_t* file = L"", int line = 0);
void LogWarning(const std::wstring& text, const wchar_t* file = L"", int line = 0);
void LogError(const std::wstring& text, const wchar_t* file = L"", int line = 0);

// The entries filed on the core log since it was opened (tests read them).
const std::vector<LogEntry>& GetLogEntries();
// Flushes and closes every log (the HTML footer is written).
void ShutdownDebugSystems();

// Formats like InitError without filing anything (%s = wide string).
std::wstring FormatWide(const wchar_t* format, ...);

} // namespace qelcore

namespace qelsound {
bool InitDebugSystemSound(const std::wstring& folder, const std::wstring& fileName);
void AddSoundLog(qelcore::LogLevel level, const std::wstring& text);
}

namespace qelvideo {
bool InitDebugSystemVideo(const std::wstring& folder, const std::wstring& fileName);
void AddVideoLog(qelcore::LogLevel level, const std::wstring& text);
}

// Source place for log entries: the file's path below the tree, without extension.
#define QEL_LOG_PLACE(name) qelcore::ErrorAddFileAndLine(name, __LINE__)
