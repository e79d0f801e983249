// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartFailure.h"

#include <cstdio>
#include <cstdlib>

#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"

namespace {

bool DrivenByTestHooks() {
    for (const char* hook : {"QEL_MAX_FRAMES", "QEL_INPUT_SCRIPT"})
        if (const char* v = std::getenv(hook); v && *v) return true;
    return false;
}

} // namespace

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

void ReportStartFailure(const std::wstring& why, const std::wstring& logPath) {
    const std::wstring reason = why.empty() ? L"unknown error" : why;
    ReportStartFailureLine(reason, logPath);
    if (qelgame::BackendFromEnvironment() != qelgame::EBackend::Real || DrivenByTestHooks()) return;
    std::wstring text = L"Risewell could not start.\n\n" + reason;
    if (!logPath.empty()) text += L"\n\nThe log with the details: " + logPath;
    qelcore::ShowErrorBox(L"Risewell", text);
}

void ReportAlreadyRunning(const std::wstring& workFolder) {
    std::fprintf(stdout, "Risewell is already running (working folder %s); its window was brought to the front.\n",
                 qelcore::WideToUtf8(workFolder).c_str());
    std::fflush(stdout);
}
