// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartFailure.h"

#include <cstdio>

#include "DesktopBox.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

// Walks the log in the order its entries were filed and returns the text of the first Error-level
// one, so a later follow-on error never replaces the cause.
std::wstring FirstErrorOfTheStart() {
    for (const qelcore::LogEntry& e : qelcore::GetLogEntries())
        if (e.level == qelcore::LogLevel::Error) return e.text;
    return {};
}

void ReportStartFailureLine(const std::wstring& why, const std::wstring& logPath) {
    std::wstring line = L"Risewell could not start: " + (why.empty() ? L"unknown error" : why);
    if (!logPath.empty()) line += L" (log: " + logPath + L")";
    std::fprintf(stderr, "%s\n", qelcore::WideToUtf8(line).c_str());
}

// The reason is fixed once, so the standard-error line and the message box give the same text even
// when why is empty.
void ReportStartFailure(const std::wstring& why, const std::wstring& logPath) {
    const std::wstring reason = why.empty() ? L"unknown error" : why;
    ReportStartFailureLine(reason, logPath);
    std::wstring text = L"Risewell could not start.\n\n" + reason;
    if (!logPath.empty()) text += L"\n\nThe log with the details: " + logPath;
    ShowDesktopErrorBox(L"Risewell", text);
}

void ReportAlreadyRunning(const std::wstring& workFolder) {
    std::fprintf(stdout, "Risewell is already running (working folder %s); its window was brought to the front.\n",
                 qelcore::WideToUtf8(workFolder).c_str());
    // Flushed at once, so the line is out before this second start leaves.
    std::fflush(stdout);
}
