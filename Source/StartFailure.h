// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a person sees when the game cannot start: every error row is already on
// standard error; this adds one closing line there and, with the real backend,
// a message box, both naming the first error of the start and the log's path.
#include <string>

// The exit code of a start that failed.
inline constexpr int kStartFailedExitCode = 1;

// The first error row filed on the core log since it was opened; empty when none.
std::wstring FirstErrorOfTheStart();

// The closing line ("Risewell could not start: <why> (log: <logPath>)") on
// standard error and the message box. No box while a test hook drives the
// program (QEL_MAX_FRAMES or QEL_INPUT_SCRIPT): nobody would close it.
void ReportStartFailure(const std::wstring& why, const std::wstring& logPath);
// The closing line alone, for a start that ends before anything could show a
// box (no display).
void ReportStartFailureLine(const std::wstring& why, const std::wstring& logPath);

// The one line a second start prints before it leaves.
void ReportAlreadyRunning(const std::wstring& workFolder);
