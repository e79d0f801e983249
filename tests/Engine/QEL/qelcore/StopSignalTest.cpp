// SPDX-License-Identifier: GPL-3.0-or-later
// The stop signals in a child process of their own: the first is taken once,
// later ones are absorbed while the program moves on, and only a third one
// that finds nothing moving for kStuckSeconds ends the process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "qelcore/StopSignal.h"

namespace {

constexpr int kTakenOnce = 10;      // the child's exit code: the signal was taken once, then no more
constexpr int kNotTaken = 11;

struct SSignalCase {
    const char* name;
    bool stale;          // nothing moves for longer than kStuckSeconds before the signals
    bool moveOnAfter;    // ... then a frame is pumped
    int signals;
    bool dies;
};

const SSignalCase kCases[] = {
    {"three at once while moving (Ctrl+C pressed quickly)", false, false, 3, false},
    {"five at once while moving", false, false, 5, false},
    {"two while stuck", true, false, 2, false},
    {"three while stuck", true, false, 3, true},
    {"three after a stall that moved on", true, true, 3, false},
};

TEST(StopSignal, OnlyAThirdSignalThatFindsNothingMovingEndsTheProcess) {
    for (const SSignalCase& c : kCases) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            qelcore::InstallStopSignals();
            if (c.stale)
                std::this_thread::sleep_for(std::chrono::duration<double>(qelcore::kStuckSeconds + 0.2));
            if (c.moveOnAfter) qelcore::NoteStopProgress();
            for (int i = 0; i < c.signals; ++i) ::raise(SIGINT);
            const bool first = qelcore::TakeStopSignal();
            const bool again = qelcore::TakeStopSignal();
            ::_exit(first && !again ? kTakenOnce : kNotTaken);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child) << c.name;
        if (c.dies) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << c.name;
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << c.name << ": ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), kTakenOnce) << c.name;
        }
    }
}

} // namespace
