// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a desktop, as a session ends it: Ann, from a save the
// scripted player kept, has her save folder full, the game sits in the main menu with no test hook driving it, and
// SIGTERM quits it. The save cannot be written, so once the window is gone the
// desktop's box says so; a second SIGTERM, as a session manager sends when the
// program is slow to leave, ends the box with the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "FullFolder.h"
#include "KeptPlayer.h"
#include "../play/PacebookScript.h"
#include "PlayRun.h"
#include "ProcessTree.h"
#include "SkipOrFail.h"

extern char** environ;

namespace {

using rwtest::Alive;
using rwtest::FirstChildOf;
using Clock = std::chrono::steady_clock;
constexpr auto kBound = std::chrono::seconds(300);   // a software renderer on a busy machine starts late

bool HasRowStarting(const std::filesystem::path& log, const std::string& start) {
    for (const rwtest::SLogRow& r : rwtest::ReadLogRows(log))
        if (r.text.rfind(start, 0) == 0) return true;
    return false;
}

// Waits for the condition, or for the program to end; true when the condition came.
template <class F> bool WaitFor(pid_t program, F done) {
    for (const auto start = Clock::now(); Clock::now() - start < kBound;) {
        if (done()) return true;
        if (::waitpid(program, nullptr, WNOHANG) == program) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(SaveFailureBox, TheBoxOfALostSaveEndsWithTheSessionsSecondSignal) {
    if (!std::getenv("DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
    if (geteuid() != 0) GTEST_SKIP() << "mounting the small tmpfs needs root";
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    rwtest::CFullFolder full(run.Folder() / "VelmoSaves");
    if (!full.Mounted()) RW_SKIP_OR_FAIL_IN_CI("a tmpfs cannot be mounted here: " << full.Error());

    // Our environment without the test hooks: nothing drives the program, as on a desktop.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QEL_", 0) != 0 && std::string(*e).rfind("RW_WORKDIR=", 0) != 0) env.push_back(*e);
    env.push_back("QEL_BACKEND=real");
    env.push_back("RW_WORKDIR=" + run.Folder().string());
    if (!std::getenv("SDL_AUDIODRIVER")) env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string exe = std::string(RW_GAME_DIR) + "/Risewell";
    const std::string output = (run.Folder() / "output.txt").string();

    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
        ::execve(exe.c_str(), argv, envp.data());
        ::_exit(127);
    }
    const auto log = run.Folder() / "log.html";
    const bool inMenu = WaitFor(program, [&] { return HasRowStarting(log, "Game state 16 -> 8."); });
    if (inMenu) ::kill(program, SIGTERM);
    // The box is up once the program has its child (SDL forks it for the box) after the row that tells.
    pid_t box = 0;
    const bool told = inMenu && WaitFor(program, [&] {
        if (!HasRowStarting(log, "The game's end could not save into")) return false;
        box = FirstChildOf(program);
        return box != 0;
    });
    if (told) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));   // the box has mapped its window
        ::kill(program, SIGTERM);
    }
    int status = 0;
    pid_t ended = 0;
    for (const auto start = Clock::now(); ended == 0 && Clock::now() - start < kBound;) {
        ended = ::waitpid(program, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (ended == 0) {
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
    }
    bool boxGone = box == 0;
    for (const auto start = Clock::now(); !boxGone && Clock::now() - start < kBound;) {
        boxGone = !Alive(box);
        if (!boxGone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!boxGone) ::kill(box, SIGKILL);

    ASSERT_TRUE(inMenu) << "the main menu never came\n" << run.Describe();
    ASSERT_TRUE(told) << "no box after the failed save\n" << run.Describe();
    ASSERT_EQ(ended, program) << "the program did not end on the second SIGTERM";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_TRUE(boxGone) << "the box outlived the program";
    EXPECT_NE(run.ReadFile("output.txt").find("Risewell could not save the progress into " +
                                              (run.Folder() / "VelmoSaves").string()),
              std::string::npos)
        << run.Describe();
}

} // namespace
