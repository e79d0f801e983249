// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace fs = std::filesystem;

// The data folder of an installed game, relative to the program's folder
// (set by the build from the install folders).
#ifndef RW_INSTALLED_DATA
#define RW_INSTALLED_DATA "../share/games/risewell"
#endif

namespace {

bool HoldsConfig(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "DataLoc" / "config.xml", ec);
}

bool Writable(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

std::wstring Why(const std::string& what, const fs::path& path, const std::error_code& ec) {
    return qelcore::Utf8ToWide(what + " " + path.string() + ": " + ec.message());
}

// The installed data folder beside the program; empty when there is none.
fs::path InstalledDataFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return {};
    const fs::path data = exe.parent_path() / RW_INSTALLED_DATA;
    return HoldsConfig(data) ? fs::weakly_canonical(data, ec) : fs::path();
}

// The first of the current folder, the program's folder and the installed
// data folder that holds the configuration; empty when none does.
fs::path FindDataFolder() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (!ec && HoldsConfig(current)) return current;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return {};
    if (HoldsConfig(exe.parent_path())) return fs::weakly_canonical(exe.parent_path(), ec);
    return InstalledDataFolder();
}

// The installed data is never written, even by a user who could (root, a
// group-writable prefix): settings, logs and saves go to the user's folder.
bool WorkInPlace(const fs::path& data) {
    if (!Writable(data)) return false;
    const fs::path installed = InstalledDataFolder();
    std::error_code ec;
    return installed.empty() || !fs::equivalent(installed, data, ec);
}

} // namespace

fs::path UserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / kUserFolderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / kUserFolderName;
    return {};
}

std::wstring LinkDataInto(const fs::path& folder, const fs::path& data) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Why("cannot make the folder", folder, ec);
    for (const char* name : {"Data", "DataLoc"}) {
        const fs::path link = folder / name, target = data / name;
        if (fs::read_symlink(link, ec) == target) continue;
        // Only a link of ours is replaced; a real folder there is the player's.
        if (fs::is_symlink(fs::symlink_status(link, ec))) fs::remove(link, ec);
        fs::create_directory_symlink(target, link, ec);
        if (ec) return Why("cannot link", link, ec);
    }
    return {};
}

std::wstring SettleWorkingFolder() {
    std::error_code ec;
    if (const char* dir = std::getenv("RW_WORKDIR"); dir && *dir) {
        fs::current_path(dir, ec);
        if (!ec && HoldsConfig(".")) return {};
    }
    const fs::path data = FindDataFolder();
    // Without a configuration anywhere the current folder stays; its load
    // then fails and is reported.
    if (data.empty()) return {};
    if (WorkInPlace(data)) {
        fs::current_path(data, ec);
        return ec ? Why("cannot change to", data, ec) : std::wstring();
    }
    const fs::path user = UserDataFolder();
    if (user.empty()) return L"no folder to work in: " + qelcore::Utf8ToWide(data.string()) +
                             L" cannot be written and neither XDG_DATA_HOME nor HOME is set";
    if (std::wstring why = LinkDataInto(user, data); !why.empty()) return why;
    fs::current_path(user, ec);
    return ec ? Why("cannot change to", user, ec) : std::wstring();
}
