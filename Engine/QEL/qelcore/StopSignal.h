// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP from window creation to the program's end: the
// frame loop ends the program through its normal quit path instead of the
// process dying unsaved. A session that ends can send two of them (SIGTERM,
// then SIGHUP as the terminal goes): the second is absorbed so the quit
// finishes its saves. A third ends the process at once (the quit is stuck).

namespace qelcore {

void InstallStopSignals();   // from window creation on
void RemoveStopSignals();    // back to the default actions, once everything is saved
// True once after the first signal since InstallStopSignals.
bool TakeStopSignal();
// Whether a signal waits to be taken (a paused loop looks without taking it).
bool StopSignalPending();

} // namespace qelcore
