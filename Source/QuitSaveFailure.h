// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save of the game's end that could not be written (the player's save, the
// profile, game.ini): noted while the game ends, with the texts read while the
// text manager lives, and told once the window is gone, whichever ending it was
// (the exit question, a stop signal, the window closed or destroyed from outside).
#include <string>
#include <vector>

// The exit code of a run that played and ended but could not write its last
// save. It wins over the test hooks' code (3): a lost save outweighs a script.
inline constexpr int kSaveFailedExitCode = 4;

// A folder that could not take its file; a folder noted twice is told once.
// The title and text are the message box's; the first note's stay.
void NoteQuitSaveFailure(const std::wstring& folder, const std::wstring& title, const std::wstring& text);
// Forgets the notes (the entry can run again in one process).
void ClearQuitSaveFailures();
// The error row, one line on standard error and, with a desktop, the message
// box (a stop signal ends it). kSaveFailedExitCode when something was noted,
// otherwise 0 and nothing is told.
int ReportQuitSaveFailure(const std::wstring& logPath);
