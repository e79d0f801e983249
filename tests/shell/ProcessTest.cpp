// The real program as a process: started from another folder it settles in
// its own folder; a second start leaves at once and brings the first forward.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "GameHarness.h"

namespace fs = std::filesystem;

namespace {

// The whole file is read as bytes. When the file does not exist nothing is streamed and the result
// is empty, so LogHas is false.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A private install folder: the program, its shared library, links to the data.
class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path game(RW_GAME_DIR);
        // The test is skipped rather than failed when the program has not been built.
        if (!fs::exists(game / "Risewell")) GTEST_SKIP() << "the Risewell program is not built";
        m_install = rwtest::MakeTempFolder("rw_install");
        m_elsewhere = rwtest::MakeTempFolder("rw_elsewhere");
        fs::copy_file(game / "Risewell", m_install / "Risewell");
        // Only entries whose name begins with libEmbervane are copied. copy_symlinks keeps library
        // links as links instead of copying their targets.
        for (const auto& e : fs::directory_iterator(game))
            if (e.path().filename().string().rfind("libEmbervane", 0) == 0)
                fs::copy(e.path(), m_install / e.path().filename(), fs::copy_options::copy_symlinks);
        const fs::path source(RW_SOURCE_DIR);
        // Data and DataLoc are links to the source tree, so the install folder holds no copy of
        // the data.
        fs::create_directory_symlink(source / "Data", m_install / "Data");
        fs::create_directory_symlink(source / "DataLoc", m_install / "DataLoc");
    }
    void TearDown() override {
        // The error_code overloads keep cleanup from throwing when a folder cannot be removed.
        std::error_code ec;
        fs::remove_all(m_install, ec);
        fs::remove_all(m_elsewhere, ec);
    }
    // Starts the program in the other folder; returns its pid.
    pid_t Start(int maxFrames) {
        pid_t pid = fork();
        if (pid == 0) {
            // The codes 90 and 91 mark a failed chdir or exec in the child, and WaitFor reports
            // them as exit codes. _exit skips the forked test process's own exit handlers.
            if (chdir(m_elsewhere.c_str()) != 0) _exit(90);
            setenv("QEL_BACKEND", "headless", 1);
            setenv("QEL_MAX_FRAMES", std::to_string(maxFrames).c_str(), 1);
            setenv("QEL_FIXED_DT", "0.02", 1);
            // Unsetting these keeps values from the test's environment from reaching the program.
            unsetenv("RW_WORKDIR");
            unsetenv("QEL_INPUT_SCRIPT");
            const std::string exe = (m_install / "Risewell").string();
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(91);
        }
        return pid;
    }
    // The exit code, or -1 when it did not end within the time.
    static int WaitFor(pid_t pid, std::chrono::seconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            // Polling with WNOHANG every 20 ms lets the limit be kept. Any end other than a normal
            // exit, such as a signal, is reported as 128.
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    // The log is reread on every call, so callers can poll it while the program writes.
    bool LogHas(const std::string& text) const { return ReadAll(m_install / "log.html").find(text) != std::string::npos; }

    fs::path m_install, m_elsewhere;
};

TEST_F(InstalledGame, StartedFromAnotherFolderWorksInItsOwnFolder) {
    // 120 frames lets the program start and shut down by itself. Exit 0 within 60 s is required
    // before any file is checked.
    pid_t pid = Start(120);
    ASSERT_EQ(WaitFor(pid, std::chrono::seconds(60)), 0);
    EXPECT_FALSE(fs::exists(m_elsewhere / "game.ini"));
    EXPECT_FALSE(fs::exists(m_elsewhere / "log.html"));
    const std::string ini = ReadAll(m_install / "game.ini");
    // These are the settings expected in the game.ini written into the install folder.
    for (const char* line : {"Antialising=0", "FullScreen=1", "Width=1024", "Height=768", "RefreshRate=85", "Wide=0"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    for (const char* line : {"WinMain. Beg.", "Init window [OK].", "Init render [OK].", "Init input [OK].",
                             "Init sound [OK].", "Init video [OK].", "Start game [OK].", "GameCore Release OK.",
                             "WinApp. OK."})
        EXPECT_TRUE(LogHas(line)) << line;
}

TEST_F(InstalledGame, ASecondStartLeavesAtOnceAndTheFirstComesForward) {
    // The huge frame count keeps the first instance running, and the log is polled up to 30 s for
    // its start-up line.
    pid_t first = Start(100000000);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!LogHas("Start game [OK].") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(LogHas("Start game [OK].")) << "the first instance did not start";

    // The second start shares the install folder and its log, so its "Raise window" line appears
    // there.
    pid_t second = Start(120);
    EXPECT_EQ(WaitFor(second, std::chrono::seconds(10)), 0);
    until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!LogHas("Raise window") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(LogHas("Raise window"));
    EXPECT_TRUE(LogHas("WinMain. Beg."));   // the first one's log was not truncated
    EXPECT_EQ(WaitFor(first, std::chrono::seconds(0)), -1) << "the first instance must still run";
    // The first instance is killed and then reaped so no child is left behind.
    kill(first, SIGKILL);
    WaitFor(first, std::chrono::seconds(10));
}

} // namespace
