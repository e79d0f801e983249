// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP from window creation to the program's end: the
// frame loop ends the program through its normal quit path instead of the
// process dying unsaved. A session that ends can send two of them (SIGTERM,
// then SIGHUP as the terminal goes), and a player may press Ctrl+C again and
// again while the quit saves: later signals are absorbed so the quit finishes
// its saves. Only a third or later signal that finds no progress for
// kStuckSeconds ends the process at once (the quit is stuck).

namespace qelcore {

inline constexpr double kStuckSeconds = 3.0;

void InstallStopSignals();   // from window creation on
void RemoveStopSignals();    // back to the default actions, once everything is saved
// True once after the first signal since InstallStopSignals.
bool TakeStopSignal();
// Whether a signal waits to be taken (a paused loop looks without taking it).
bool StopSignalPending();
// The program moved on (a frame pumped, a file written): a signal now does not find it stuck.
void NoteStopProgress();

} // namespace qelcore
