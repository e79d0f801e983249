// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/StopSignal.h"

#include <signal.h>
#include <time.h>

#include <atomic>

namespace qelcore {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr sig_atomic_t kSignalsBeforeGivingUp = 3;

volatile sig_atomic_t g_pending = 0;
volatile sig_atomic_t g_received = 0;
// Milliseconds of the monotonic clock at the last progress; read in the handler.
std::atomic<long long> g_progressMs{0};
static_assert(std::atomic<long long>::is_always_lock_free, "the signal handler reads it");

long long NowMs() {
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);   // async-signal-safe
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

extern "C" void OnStopSignal(int sig) {
    const bool stuck = NowMs() - g_progressMs.load() >= static_cast<long long>(kStuckSeconds * 1000.0);
    if (g_received + 1 >= kSignalsBeforeGivingUp && stuck) {
        // Asked again and again while nothing moves: the quit path is stuck.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    // Only the first starts the quit; a later one waits for it to finish.
    if (g_received < kSignalsBeforeGivingUp) g_received = g_received + 1;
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
    NoteStopProgress();
    SetAction(OnStopSignal);
}

void RemoveStopSignals() { SetAction(SIG_DFL); }

bool StopSignalPending() { return g_pending != 0; }

bool TakeStopSignal() {
    if (!g_pending) return false;
    g_pending = 0;
    return true;
}

void NoteStopProgress() { g_progressMs.store(NowMs()); }

} // namespace qelcore
