// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHarness.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "EntryPoint.h"
#include "PrivateProfile.h"
#include "qelcore/Path.h"
#include "qelcore/Timer.h"

namespace fs = std::filesystem;

namespace rwtest {

// mkdtemp fills in the XXXXXX in the string's own buffer, so the returned path is the folder it
// created.
fs::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

CScopedEnv::CScopedEnv(const char* name, const std::string& value) : m_name(name) {
    // The old value is kept only if the variable was set; otherwise the destructor unsets it.
    if (const char* old = getenv(name)) m_old = old;
    setenv(name, value.c_str(), 1);
}

CScopedEnv::~CScopedEnv() {
    // Restores the caller's value, or removes the variable if it did not exist before.
    if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1);
    else unsetenv(m_name.c_str());
}

CGameHarness::CGameHarness(const std::string& prefix) : m_folder(MakeTempFolder(prefix)) {
    const fs::path source(RW_SOURCE_DIR);
    // Data is one link into the source tree; WriteFile turns links on its path into real folders
    // only when a file must be written there.
    fs::create_directory_symlink(source / "Data", m_folder / "Data");
    // DataLoc is a folder of links, so that a test can swap config.xml alone.
    fs::create_directory(m_folder / "DataLoc");
    for (const auto& entry : fs::directory_iterator(source / "DataLoc")) {
        // Subfolders become folder links and files become file links, so each entry can be
        // replaced on its own.
        if (entry.is_directory()) fs::create_directory_symlink(entry.path(), m_folder / "DataLoc" / entry.path().filename());
        else fs::create_symlink(entry.path(), m_folder / "DataLoc" / entry.path().filename());
    }
}

CGameHarness::~CGameHarness() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_folder, ec);
}

void CGameHarness::InstallConfig(const fs::path& source) {
    // The link is removed first, so the copy lands in this folder and never writes through to the
    // source tree's config.xml.
    fs::remove(m_folder / "DataLoc" / "config.xml");
    fs::copy_file(source, m_folder / "DataLoc" / "config.xml");
}

void CGameHarness::InstallCheatConfig() {
    InstallConfig(fs::path(RW_SOURCE_DIR) / "tests" / "data" / "config_cheat.xml");
}

void CGameHarness::WriteFile(const std::string& relative, const std::string& text) const {
    fs::path target = m_folder / relative;
    // A folder on the way that links into the tree (Data) becomes a folder of
    // links, so that the file is written here and the tree stays as it is.
    fs::path at = m_folder;
    // For "Data/Saves/a.txt", Data, a link to the source folder, becomes a real folder of links to
    // each of its entries. If Saves is then also a folder link, it gets the same treatment, before
    // a.txt is written.
    for (const fs::path& part : fs::path(relative).parent_path()) {
        at /= part;
        if (!fs::is_symlink(at) || !fs::is_directory(at)) continue;
        // The target is resolved before the link is removed, because after removal the path leads
        // nowhere.
        const fs::path source = fs::canonical(at);
        fs::remove(at);
        fs::create_directory(at);
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.is_directory()) fs::create_directory_symlink(entry.path(), at / entry.path().filename());
            else fs::create_symlink(entry.path(), at / entry.path().filename());
        }
    }
    fs::create_directories(target.parent_path());
    // A link into the tree (DataLoc's files) is replaced, never written through.
    if (fs::is_symlink(target)) fs::remove(target);
    // Binary mode writes the text byte for byte, with no line-end changes.
    std::ofstream(target, std::ios::binary) << text;
}

std::string CGameHarness::ReadFile(const std::string& relative) const {
    // A missing file gives an empty string, not an error.
    std::ifstream in(m_folder / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool CGameHarness::Exists(const std::string& relative) const { return fs::exists(m_folder / relative); }

int CGameHarness::Run(const SRunOptions& options) {
    // Each variable is set only for this run and restored when Run returns, in reverse order.
    CScopedEnv backend("QEL_BACKEND", options.headless ? "headless" : "real");
    CScopedEnv frames("QEL_MAX_FRAMES", std::to_string(options.maxFrames));
    CScopedEnv dt("QEL_FIXED_DT", std::to_string(options.fixedDt));
    // Hooks the caller's environment may hold are cleared unless asked for.
    CScopedEnv workdir("RW_WORKDIR", "");
    CScopedEnv screenshot("QEL_SCREENSHOT", options.screenshot);
    if (!options.inputScript.empty()) WriteFile("input_script.txt", options.inputScript);
    // An absolute path, so the script is still found after the working folder changes.
    CScopedEnv script("QEL_INPUT_SCRIPT", options.inputScript.empty() ? "" : (m_folder / "input_script.txt").string());
    // The timer may have read its step from the environment already.
    const float oldStep = qelcore::CTimer::GetFixedStep();
    qelcore::CTimer::SetFixedStep(options.fixedDt);

    const fs::path oldCwd = fs::current_path();
    // The game resolves Data and DataLoc relative to the working folder; the path cache is dropped
    // so it does not keep the previous folder's paths.
    fs::current_path(m_folder);
    qelcore::InvalidatePathCache();
    std::vector<std::string> words = {"Risewell"};
    words.insert(words.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    // argv points into words, which must stay alive and unchanged until RisewellMain returns; the
    // list ends with a null pointer, as a C argv does.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int result = RisewellMain(static_cast<int>(words.size()), argv.data());
    fs::current_path(oldCwd);
    qelcore::InvalidatePathCache();
    qelcore::CTimer::SetFixedStep(oldStep);

    // The log is copied after the run, so the later queries read what this run logged.
    m_entries = qelcore::GetLogEntries();
    return result;
}

std::vector<std::wstring> CGameHarness::LogTexts() const {
    std::vector<std::wstring> texts;
    for (const auto& e : m_entries) texts.push_back(e.text);
    return texts;
}

// Both the text and the level must match exactly.
bool CGameHarness::HasEntry(const std::wstring& text, qelcore::LogLevel level) const {
    for (const auto& e : m_entries)
        if (e.text == text && e.level == level) return true;
    return false;
}

std::optional<std::wstring> CGameHarness::Ini(const std::wstring& section, const std::wstring& key) const {
    CPrivateProfile profile;
    // The ini is read from the harness folder; an unloadable file gives nullopt, the same as a
    // missing key.
    if (!profile.Load(m_folder / "game.ini")) return std::nullopt;
    return profile.Get(section, key);
}

// Each wanted line is searched for after the previous match. For lines {a,b,c} and wanted {b,a}, b
// matches at index 1, but a is not found after it, so "a" is returned. An empty result means every
// wanted line was found in order.
std::wstring FirstMissingInOrder(const std::vector<std::wstring>& lines, const std::vector<std::wstring>& wanted) {
    size_t at = 0;
    for (const auto& w : wanted) {
        while (at < lines.size() && lines[at] != w) ++at;
        if (at == lines.size()) return w;
        ++at;
    }
    return {};
}

} // namespace rwtest
