// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitSaveFailure.h"

#include <algorithm>
#include <cstdio>

#include "DesktopBox.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace {

struct SQuitSaveFailure {
    std::vector<std::wstring> folders;
    std::vector<std::wstring> reasons;   // the system's word for each folder's failed write, or empty
    std::wstring title;
    std::wstring text;
};

SQuitSaveFailure g_failure;

std::wstring Joined(const std::vector<std::wstring>& parts, const wchar_t* between) {
    std::wstring out;
    for (const std::wstring& p : parts) out += (out.empty() ? L"" : between) + p;
    return out;
}

} // namespace

void NoteQuitSaveFailure(const std::wstring& folder, const std::wstring& title, const std::wstring& text) {
    if (std::find(g_failure.folders.begin(), g_failure.folders.end(), folder) != g_failure.folders.end()) return;
    if (g_failure.folders.empty()) {
        g_failure.title = title;
        g_failure.text = text;
    }
    g_failure.folders.push_back(folder);
    g_failure.reasons.push_back(qelcore::LastWriteFailureIn(qelcore::FromWide(folder)));
}

void ClearQuitSaveFailures() { g_failure = {}; }

int ReportQuitSaveFailure(const std::wstring& logPath) {
    if (g_failure.folders.empty()) return 0;
    const std::wstring where = Joined(g_failure.folders, L", ");
    qelcore::LogError(L"The game's end could not save into " + where + L"; the player was told.");
    // The log may lie on the same full or read-only disk: the line itself says why.
    std::vector<std::wstring> told;
    for (size_t i = 0; i < g_failure.folders.size(); ++i)
        told.push_back(g_failure.folders[i] + (g_failure.reasons[i].empty() ? L"" : L": " + g_failure.reasons[i]));
    std::wstring line = L"Risewell could not save the progress into " + Joined(told, L", ");
    if (!logPath.empty()) line += L" (log: " + logPath + L")";
    std::fprintf(stderr, "%s\n", qelcore::WideToUtf8(line).c_str());
    std::fflush(stderr);
    // The window is gone: the desktop's box, the folders one a line below the text.
    ShowDesktopErrorBox(g_failure.title, g_failure.text + L"\n\n" + Joined(g_failure.folders, L"\n"));
    return kSaveFailedExitCode;
}
