// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In-process game harness: a temporary working folder with links to the
// tree's Data and DataLoc, the headless backend, a fixed frame time, a frame
// limit and optional scripted input; runs the program's entry and gives the
// log entries and game.ini back.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "qelcore/Log.h"

namespace rwtest {

struct SRunOptions {
    int maxFrames = 600;           // QEL_MAX_FRAMES; the load presents a frame per loading step
    float fixedDt = 0.02f;         // QEL_FIXED_DT
    std::string inputScript{};     // QEL_INPUT_SCRIPT text (empty: none)
    bool headless = true;          // false: the real SDL / OpenGL / mixer backend
    std::string screenshot{};      // QEL_SCREENSHOT value (empty: none)
    std::vector<std::string> args{};   // the command line after the program's name
};

class CGameHarness {
public:
    // prefix: the start of the temporary install folder's name (UTF-8).
    explicit CGameHarness(const std::string& prefix = "rw_game");
    ~CGameHarness();
    CGameHarness(const CGameHarness&) = delete;
    CGameHarness& operator=(const CGameHarness&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    // Replaces the working folder's DataLoc\config.xml (the tree stays untouched).
    void InstallConfig(const std::filesystem::path& source);
    void InstallCheatConfig();     // tests/data/config_cheat.xml
    // Writes into the working folder only, never through a link into the tree
    // (Data's and DataLoc's files): a linked folder on the way is split first.
    void WriteFile(const std::string& relative, const std::string& text) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

    // Runs the entry in the working folder; the cwd and the environment are restored after.
    int Run(const SRunOptions& options = {});
    // The core log's entries of the last run.
    const std::vector<qelcore::LogEntry>& Entries() const { return m_entries; }
    std::vector<std::wstring> LogTexts() const;
    bool HasEntry(const std::wstring& text, qelcore::LogLevel level) const;

    std::optional<std::wstring> Ini(const std::wstring& section, const std::wstring& key) const;

private:
    std::filesystem::path m_folder;
    std::vector<qelcore::LogEntry> m_entries;
};

// Empty when `wanted` occur in `lines` in that order (other lines may come
// between); otherwise the first one that could not be found in order.
std::wstring FirstMissingInOrder(const std::vector<std::wstring>& lines, const std::vector<std::wstring>& wanted);

// Sets an environment variable for a scope and puts the old value back.
class CScopedEnv {
public:
    CScopedEnv(const char* name, const std::string& value);
    ~CScopedEnv();
private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// A fresh temporary folder, removed with everything in it.
std::filesystem::path MakeTempFolder(const std::string& prefix);

} // namespace rwtest
