// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/StopSignal.h"

#include <signal.h>

namespace qelcore {
namespace {

volatile sig_atomic_t g_stop = 0;

extern "C" void OnStopSignal(int sig) {
    if (g_stop) {
        // Asked twice: the quit path is stuck or too slow for the sender.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    g_stop = 1;
}

void SetAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace

void InstallStopSignals() {
    g_stop = 0;
    SetAction(OnStopSignal);
}

void RemoveStopSignals() { SetAction(SIG_DFL); }

bool StopSignalPending() { return g_stop != 0; }

bool TakeStopSignal() {
    if (!g_stop) return false;
    g_stop = 0;
    return true;
}

} // namespace qelcore
