// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Play tests of the real program: a fresh install folder (links to the tree's
// Data and DataLoc; no Users, no VelmoSaves), an input script written into
// it, the built Risewell started there as its own process with a fixed frame
// time and a frame limit, and what came out: the exit code, the folder's
// files and the rows of its log.html.
//
//   rwtest::CPlayRun run;
//   ASSERT_EQ(run.Run("1 wait-log Game state 16 -> 8.\n+1 click BPlay\n"), 0) << run.Describe();
//   EXPECT_TRUE(run.HasRow("Ann user was created!"));
//   EXPECT_TRUE(run.Exists("VelmoSaves/Ann.vlm"));
//
// Screenshot lines with a relative path write into the folder. Under Xvfb,
// SPlayOptions::headless = false runs the real SDL / OpenGL backend.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace rwtest {

struct SPlayOptions {
    long maxFrames = 3000;                      // QEL_MAX_FRAMES: the run ends there at the latest
    bool headless = true;                       // false: the real backend (needs a display)
    std::string fixedDt = "0.016";              // QEL_FIXED_DT
    std::chrono::seconds timeout{240};          // the process is killed after it
};

// The long scripted paths (many screens, keywords, curtains): coarser steps, more frames.
inline SPlayOptions LongPathOptions() {
    SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 6000;
    return options;
}

struct SLogRow {
    std::string level;   // "info", "warning" or "error"
    std::string text;    // UTF-8, as filed
};

class CPlayRun {
public:
    static constexpr int kTimedOut = -1;        // Run's answer when the process had to be killed
    static constexpr int kNotStarted = -2;      // the program is not built or could not start

    CPlayRun();
    ~CPlayRun();
    CPlayRun(const CPlayRun&) = delete;
    CPlayRun& operator=(const CPlayRun&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    // DataLoc becomes a folder of links with tests/data/config_cheat.xml as its
    // config.xml (the cheat keys, Ctrl+S saving among them).
    void InstallCheatConfig();
    // Writes the script to play_script.txt in the folder, runs the program to
    // its end and reads log.html. The exit code (128 + n for a signal n).
    int Run(const std::string& script, const SPlayOptions& options = {});
    int ExitCode() const { return m_exitCode; }

    const std::vector<SLogRow>& LogRows() const { return m_rows; }
    bool HasRow(const std::string& text) const;               // a row with exactly this text
    bool HasRowContaining(const std::string& part) const;
    int CountRowsContaining(const std::string& part) const;
    std::vector<std::string> RowsOfLevel(const std::string& level) const;
    // The exit code, the error and warning rows and the program's stderr, for failure messages.
    std::string Describe() const;

    bool Exists(const std::string& relative) const;
    std::string ReadFile(const std::string& relative) const;

private:
    std::filesystem::path m_folder;
    std::vector<SLogRow> m_rows;
    int m_exitCode = kNotStarted;
    int m_runs = 0;
};

// The rows of an HTML log file as the engine writes it (texts unescaped).
std::vector<SLogRow> ReadLogRows(const std::filesystem::path& logHtml);

} // namespace rwtest
