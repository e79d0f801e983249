// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/StopSignal.h"

#include <signal.h>

namespace qelcore {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr sig_atomic_t kSignalsBeforeGivingUp = 3;

volatile sig_atomic_t g_pending = 0;
volatile sig_atomic_t g_received = 0;

extern "C" void OnStopSignal(int sig) {
    if (g_received + 1 >= kSignalsBeforeGivingUp) {
        // Asked a third time: the quit path is stuck.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    // Only the first starts the quit; a later one waits for it to finish.
    g_received = g_received + 1;
    if (g_received == 1) g_pending = 1;
}

void SetAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int sig : kStopSignals) sigaddset(&action.sa_mask, sig);
    action.sa_flags = SA_RESTART;
    for (int sig : kStopSignals) ::sigaction(sig, &action, nullptr);
}

} // namespace

void InstallStopSignals() {
    g_pending = 0;
    g_received = 0;
    SetAction(OnStopSignal);
}

void RemoveStopSignals() { SetAction(SIG_DFL); }

bool StopSignalPending() { return g_pending != 0; }

bool TakeStopSignal() {
    if (!g_pending) return false;
    g_pending = 0;
    return true;
}

} // namespace qelcore
