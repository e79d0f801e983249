// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "GameHarness.h"

namespace fs = std::filesystem;
// The parent's environment, walked by ChildEnvironment to build the child's.
extern char** environ;

namespace rwtest {
namespace {

// Only &amp;, &lt; and &gt; are decoded; anything else is copied as it is. Skipping past a whole
// entity means the decoded text is not scanned again: "&amp;lt;" gives "&lt;", not "<".
std::string Unescape(const std::string& html) {
    std::string out;
    for (size_t i = 0; i < html.size(); ++i) {
        if (html.compare(i, 5, "&amp;") == 0) { out += '&'; i += 4; }
        else if (html.compare(i, 4, "&lt;") == 0) { out += '<'; i += 3; }
        else if (html.compare(i, 4, "&gt;") == 0) { out += '>'; i += 3; }
        else out += html[i];
    }
    return out;
}

// The environment of the child: ours without the hooks a caller may have set, then the run's own.
std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& own) {
    // Each prefix ends in '=', so it matches only that exact name: "QEL_BACKEND=" drops
    // QEL_BACKEND but would keep a variable named QEL_BACKEND_X.
    static const char* kCleared[] = {"QEL_BACKEND=", "QEL_MAX_FRAMES=", "QEL_FIXED_DT=", "QEL_INPUT_SCRIPT=",
                                     "QEL_SCREENSHOT=", "RW_WORKDIR="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        bool cleared = false;
        // rfind at position 0 is a starts-with test.
        for (const char* prefix : kCleared) cleared = cleared || entry.rfind(prefix, 0) == 0;
        if (!cleared) env.push_back(entry);
    }
    // The run's own values are added after the filter, so for the cleared names the child sees
    // only these.
    for (const auto& [name, value] : own) env.push_back(name + "=" + value);
    return env;
}

} // namespace

// Each row's level is the text of its class attribute up to the next quote. Its text is the first
// "t" cell after that, decoded. The scan stops at the first row missing either part. An unreadable
// file reads as empty and gives no rows.
std::vector<SLogRow> ReadLogRows(const fs::path& logHtml) {
    std::ifstream in(logHtml, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string html = ss.str();
    std::vector<SLogRow> rows;
    const std::string rowStart = "<tr class=\"", textStart = "<td class=\"t\">", cellEnd = "</td>";
    for (size_t at = html.find(rowStart); at != std::string::npos; at = html.find(rowStart, at)) {
        at += rowStart.size();
        size_t quote = html.find('"', at);
        size_t text = html.find(textStart, at);
        if (quote == std::string::npos || text == std::string::npos) break;
        text += textStart.size();
        size_t end = html.find(cellEnd, text);
        if (end == std::string::npos) break;
        rows.push_back({html.substr(at, quote - at), Unescape(html.substr(text, end - text))});
        // The next search starts after this cell.
        at = end;
    }
    return rows;
}

// These symlink calls have no error_code, so a failed link throws out of the constructor.
CPlayRun::CPlayRun() : m_folder(MakeTempFolder("rw_play")) {
    const fs::path source(RW_SOURCE_DIR);
    fs::create_directory_symlink(source / "Data", m_folder / "Data");
    fs::create_directory_symlink(source / "DataLoc", m_folder / "DataLoc");
}

// Removing the link itself leaves the tree untouched. The new real folder links every entry but
// config.xml back to the tree, and the cheat config is then copied in. Call this once per run
// folder: on a later call DataLoc is a filled real folder, which fs::remove does not delete.
void CPlayRun::InstallCheatConfig() {
    const fs::path source = fs::path(RW_SOURCE_DIR) / "DataLoc", own = m_folder / "DataLoc";
    fs::remove(own);
    fs::create_directory(own);
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != "config.xml") fs::create_symlink(entry.path(), own / entry.path().filename());
    fs::copy_file(fs::path(RW_SOURCE_DIR) / "tests" / "data" / "config_cheat.xml", own / "config.xml");
}

CPlayRun::~CPlayRun() {
    // RW_KEEP_PLAY_FOLDERS=1 keeps them (screenshots, logs) to look at.
    if (const char* keep = getenv("RW_KEEP_PLAY_FOLDERS"); keep && *keep && *keep != '0') return;
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing.
    fs::remove_all(m_folder, ec);
}

// The rows and exit code are reset first, so a run that never starts leaves no stale rows and
// returns kNotStarted. This happens when the game binary is missing or fork fails.
int CPlayRun::Run(const std::string& script, const SPlayOptions& options) {
    m_rows.clear();
    m_exitCode = kNotStarted;
    const fs::path exe = fs::path(RW_GAME_DIR) / "Risewell";
    if (!fs::exists(exe)) return m_exitCode;
    const fs::path scriptFile = m_folder / "play_script.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;
    // A kept folder also keeps the saves each run started from, so a failing run can be replayed.
    if (getenv("RW_KEEP_PLAY_FOLDERS") && fs::exists(m_folder / "VelmoSaves")) {
        std::error_code ec;
        // The counter numbers the copies per run: the first kept run's saves go to
        // VelmoSaves.before1.
        const fs::path before = m_folder / ("VelmoSaves.before" + std::to_string(++m_runs));
        fs::copy(m_folder / "VelmoSaves", before, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }

    std::vector<std::pair<std::string, std::string>> own = {
        {"QEL_BACKEND", options.headless ? "headless" : "real"},
        {"QEL_FIXED_DT", options.fixedDt},
        {"QEL_INPUT_SCRIPT", scriptFile.string()},
        {"QEL_MAX_FRAMES", std::to_string(options.maxFrames)},
        {"RW_WORKDIR", m_folder.string()}};
    // Without a sound card the mixer still opens and mixes to nowhere.
    if (!options.headless && !getenv("SDL_AUDIODRIVER")) own.push_back({"SDL_AUDIODRIVER", "dummy"});
    // The environment, envp and the paths are built before fork, so the child only opens, dups and
    // execs. envp points into `env`, which must outlive execve.
    std::vector<std::string> env = ChildEnvironment(own);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string exePath = exe.string(), output = (m_folder / "output.txt").string();

    pid_t pid = fork();
    if (pid < 0) return m_exitCode;
    if (pid == 0) {
        // Only async-signal-safe calls from here: the test program may have threads.
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // If the output file cannot be opened, the child keeps the test program's stdout and
        // stderr.
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        // No arguments are passed; the run is driven by the environment alone.
        char* argv[] = {const_cast<char*>(exePath.c_str()), nullptr};
        execve(exePath.c_str(), argv, envp.data());
        // Reached only when execve failed; the parent then sees exit code 127.
        _exit(127);
    }
    // Polls every 20 ms until the deadline. On timeout the child is killed and reaped, and the log
    // is still read, so Describe shows what it filed before kTimedOut.
    const auto until = std::chrono::steady_clock::now() + options.timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            m_rows = ReadLogRows(m_folder / "log.html");
            return m_exitCode = kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A death by signal maps to 128 plus the signal, as a shell reports it: SIGSEGV (11) gives
    // 139.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    m_rows = ReadLogRows(m_folder / "log.html");
    return m_exitCode;
}

bool CPlayRun::HasRow(const std::string& text) const {
    for (const auto& r : m_rows)
        if (r.text == text) return true;
    return false;
}

bool CPlayRun::HasRowContaining(const std::string& part) const {
    for (const auto& r : m_rows)
        if (r.text.find(part) != std::string::npos) return true;
    return false;
}

int CPlayRun::CountRowsContaining(const std::string& part) const {
    int n = 0;
    // The bool comparison adds 1 for each row that contains `part`.
    for (const auto& r : m_rows) n += r.text.find(part) != std::string::npos;
    return n;
}

// `level` is compared with the row's class attribute exactly as the log wrote it.
std::vector<std::string> CPlayRun::RowsOfLevel(const std::string& level) const {
    std::vector<std::string> texts;
    for (const auto& r : m_rows)
        if (r.level == level) texts.push_back(r.text);
    return texts;
}

// Info rows are left out, and the child's output is cut to its first 4000 characters to keep
// failure messages short.
std::string CPlayRun::Describe() const {
    std::ostringstream out;
    out << "exit code " << m_exitCode << " in " << m_folder.string() << "\n";
    for (const auto& r : m_rows)
        if (r.level != "info") out << "  " << r.level << ": " << r.text << "\n";
    std::string output = ReadFile("output.txt");
    if (!output.empty()) out << "output:\n" << output.substr(0, 4000);
    return out.str();
}

bool CPlayRun::Exists(const std::string& relative) const { return fs::exists(m_folder / relative); }

// A missing file reads as an empty string.
std::string CPlayRun::ReadFile(const std::string& relative) const {
    std::ifstream in(m_folder / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace rwtest
