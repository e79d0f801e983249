// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM and SIGINT while the window exists: the frame loop ends the program
// through its normal quit path instead of the process dying unsaved. A second
// signal before the first was taken ends the process at once.

namespace qelcore {

void InstallStopSignals();   // from window creation on
void RemoveStopSignals();    // back to the default actions
// True once per signal received since the last call.
bool TakeStopSignal();
// Whether a signal waits to be taken (a paused loop looks without taking it).
bool StopSignalPending();

} // namespace qelcore
