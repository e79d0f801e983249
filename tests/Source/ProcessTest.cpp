// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a process: started from another folder it settles in
// its own folder; a second start leaves at once, says so, and brings the first
// forward; a folder it cannot write is either replaced by the user's folder of
// links (an installed game) or, when named by RW_WORKDIR, fails the start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "GameHarness.h"
#include "SkipOrFail.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct SStart {
    std::string workDir;          // RW_WORKDIR (empty: unset)
    std::string dataHome;         // XDG_DATA_HOME (empty: unset)
    bool ordinaryUser = false;    // run as "nobody" when the test runs as root
};

// A private install folder: the program, its shared library, links to the data.
class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path game(RW_GAME_DIR);
        if (!fs::exists(game / "Risewell")) RW_SKIP_OR_FAIL_IN_CI("the Risewell program is not built");
        m_install = rwtest::MakeTempFolder("rw_install");
        m_elsewhere = rwtest::MakeTempFolder("rw_elsewhere");
        fs::copy_file(game / "Risewell", m_install / "Risewell");
        for (const auto& e : fs::directory_iterator(game))
            if (e.path().filename().string().rfind("libEmbervane", 0) == 0)
                fs::copy(e.path(), m_install / e.path().filename(), fs::copy_options::copy_symlinks);
        const fs::path source(RW_SOURCE_DIR);
        fs::create_directory_symlink(source / "Data", m_install / "Data");
        fs::create_directory_symlink(source / "DataLoc", m_install / "DataLoc");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_install, ec);
        fs::remove_all(m_elsewhere, ec);
    }
    // Starts the program in the other folder, its output into output.txt there; returns its pid.
    pid_t Start(int maxFrames, const SStart& how = {}) {
        const std::string output = (m_elsewhere / "output.txt").string();
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(m_elsewhere.c_str()) != 0) _exit(90);
            int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            setenv("QEL_BACKEND", "headless", 1);
            setenv("QEL_MAX_FRAMES", std::to_string(maxFrames).c_str(), 1);
            setenv("QEL_FIXED_DT", "0.02", 1);
            unsetenv("QEL_INPUT_SCRIPT");
            if (how.workDir.empty()) unsetenv("RW_WORKDIR");
            else setenv("RW_WORKDIR", how.workDir.c_str(), 1);
            if (how.dataHome.empty()) unsetenv("XDG_DATA_HOME");
            else setenv("XDG_DATA_HOME", how.dataHome.c_str(), 1);
            // Root writes everywhere: an unwritable folder needs an ordinary user.
            if (how.ordinaryUser && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 ||
                                                       setuid(kNobody) != 0))
                _exit(92);
            const std::string exe = (m_install / "Risewell").string();
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(91);
        }
        return pid;
    }
    std::string Output() const { return ReadAll(m_elsewhere / "output.txt"); }
    // The install folder readable but not writable by others, the other folder open to all.
    void OpenToOrdinaryUsers() {
        fs::permissions(m_install, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(m_elsewhere, fs::perms::all);
    }
    static constexpr uid_t kNobody = 65534;
    // The exit code, or -1 when it did not end within the time.
    static int WaitFor(pid_t pid, std::chrono::seconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    bool LogHas(const std::string& text) const { return ReadAll(m_install / "log.html").find(text) != std::string::npos; }
    // Waits for the row while the program runs; the bound only catches a program that hangs
    // (a start takes from a second to half a minute on a busy machine).
    bool WaitForLog(const std::string& text, pid_t running) const {
        const auto until = std::chrono::steady_clock::now() + kGenerous;
        while (!LogHas(text) && std::chrono::steady_clock::now() < until) {
            siginfo_t info{};   // ended (not reaped: the caller still waits for it)?
            if (waitid(P_PID, static_cast<id_t>(running), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0)
                return LogHas(text);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return LogHas(text);
    }
    static constexpr std::chrono::seconds kGenerous{300};

    fs::path m_install, m_elsewhere;
};

TEST_F(InstalledGame, StartedFromAnotherFolderWorksInItsOwnFolder) {
    pid_t pid = Start(120);
    ASSERT_EQ(WaitFor(pid, kGenerous), 0);
    EXPECT_FALSE(fs::exists(m_elsewhere / "game.ini"));
    EXPECT_FALSE(fs::exists(m_elsewhere / "log.html"));
    const std::string ini = ReadAll(m_install / "game.ini");
    for (const char* line : {"Antialising=0", "FullScreen=1", "Width=1024", "Height=768", "RefreshRate=85", "Wide=0"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    for (const char* line : {"WinMain. Beg.", "Init window [OK].", "Init render [OK].", "Init input [OK].",
                             "Init sound [OK].", "Init video [OK].", "Start game [OK].", "GameCore Release OK.",
                             "WinApp. OK."})
        EXPECT_TRUE(LogHas(line)) << line;
}

TEST_F(InstalledGame, ASecondStartLeavesAtOnceAndTheFirstComesForward) {
    pid_t first = Start(100000000);
    ASSERT_TRUE(WaitForLog("Start game [OK].", first)) << "the first instance did not start";

    pid_t second = Start(120);
    EXPECT_EQ(WaitFor(second, kGenerous), 0);
    EXPECT_NE(Output().find("Risewell is already running (working folder " + m_install.string() + ")"),
              std::string::npos) << Output();
    EXPECT_TRUE(WaitForLog("Raise window", first));
    EXPECT_TRUE(LogHas("WinMain. Beg."));   // the first one's log was not truncated
    EXPECT_EQ(WaitFor(first, std::chrono::seconds(0)), -1) << "the first instance must still run";
    kill(first, SIGKILL);
    WaitFor(first, std::chrono::seconds(10));
}

// An install folder this user cannot write (a game installed for the system):
// the game works in the user's data home, in a folder of links to the data,
// and leaves the install folder as it was.
TEST_F(InstalledGame, AnInstallFolderThatCannotBeWrittenWorksInTheUsersDataHome) {
    OpenToOrdinaryUsers();
    const fs::path home = m_elsewhere / "data-home";
    pid_t pid = Start(120, {.workDir = {}, .dataHome = home.string(), .ordinaryUser = true});
    ASSERT_EQ(WaitFor(pid, kGenerous), 0) << Output();
    const fs::path work = home / "risewell";
    EXPECT_EQ(fs::read_symlink(work / "Data"), fs::canonical(m_install) / "Data");
    EXPECT_EQ(fs::read_symlink(work / "DataLoc"), fs::canonical(m_install) / "DataLoc");
    EXPECT_NE(ReadAll(work / "log.html").find("Start game [OK]."), std::string::npos);
    EXPECT_TRUE(fs::exists(work / "game.ini"));
    EXPECT_FALSE(fs::exists(m_install / "log.html"));
    EXPECT_FALSE(fs::exists(m_install / "game.ini"));
}

// RW_WORKDIR names the folder to work in, and wins: when it cannot be written,
// the start fails where a person sees it, not only in a log nobody can write.
TEST_F(InstalledGame, AWorkingFolderThatCannotBeWrittenFailsTheStartOnStandardError) {
    const fs::path work = m_elsewhere / "readonly";
    fs::create_directory(work);
    fs::create_directory_symlink(fs::path(RW_SOURCE_DIR) / "Data", work / "Data");
    fs::create_directory_symlink(fs::path(RW_SOURCE_DIR) / "DataLoc", work / "DataLoc");
    OpenToOrdinaryUsers();
    fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    pid_t pid = Start(120, {.workDir = work.string(), .dataHome = {}, .ordinaryUser = true});
    EXPECT_EQ(WaitFor(pid, kGenerous), 1) << Output();
    EXPECT_NE(Output().find("Risewell could not start: the working folder " + work.string() +
                            " cannot be written (log.html: Permission denied)"),
              std::string::npos) << Output();
    EXPECT_FALSE(fs::exists(work / "log.html"));
}

} // namespace
