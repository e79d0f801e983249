// SPDX-License-Identifier: GPL-3.0-or-later
// The start-failure box on X11 is shown by a forked child while the program
// waits: a stop signal must end the box with the program, not leave it on
// the screen after the program is gone.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ProcessTree.h"
#include "SkipOrFail.h"
#include "qelcore/WindowSystem.h"

namespace {

using rwtest::Alive;
using rwtest::FirstChildOf;
using Clock = std::chrono::steady_clock;
constexpr auto kBound = std::chrono::seconds(120);   // a busy machine maps the box late

TEST(ErrorBox, AStopSignalEndsTheBoxWithTheProgram) {
    if (!std::getenv("DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        qelcore::ShowErrorBox(L"Risewell", L"Risewell could not start.\n\nA test of the stop signal.");
        ::_exit(0);
    }
    // The box is up once the program has its child (SDL forks it for the box).
    pid_t box = 0;
    for (const auto start = Clock::now(); !box && Clock::now() - start < kBound;) {
        box = FirstChildOf(program);
        if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!box) {
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
        FAIL() << "the box was never shown (no child of the program)";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));   // the box has mapped its window
    ASSERT_EQ(::kill(program, SIGTERM), 0);

    int status = 0;
    pid_t ended = 0;
    for (const auto start = Clock::now(); ended == 0 && Clock::now() - start < kBound;) {
        ended = ::waitpid(program, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bool boxGone = false;
    for (const auto start = Clock::now(); !boxGone && Clock::now() - start < kBound;) {
        boxGone = !Alive(box);
        if (!boxGone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!boxGone) ::kill(box, SIGKILL);
    if (ended == 0) {
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
    }
    ASSERT_EQ(ended, program) << "the program did not end on SIGTERM";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_TRUE(boxGone) << "the box outlived the program";
}

} // namespace
