// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run that starts where the scripted player left Ann: one of the saves the
// game wrote for her (tests/data/playthrough, tests/data/saves/first-day)
// copied into the install folder with a profile of her name as the front door
// makes it (its video settings those of a new user: the run's game.ini keeps
// its own), and game.ini naming her the last player, so that the main menu's
// Play loads it as her own. Nothing of
// the record is written here; what she has at the start is read back with the
// game's loader.
#include <filesystem>
#include <string>
#include <system_error>

#include "GameIni.h"
#include "UserList.h"
#include "qelcore/Path.h"

namespace rwtest {

// Where the front door left her after her first days.
inline std::filesystem::path FirstDaysFolder() {
    return std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / "saves" / "first-day";
}

// A save the scripted player kept, by file name (level07.vlm).
inline std::filesystem::path KeptPlaythroughSave(const std::string& file) {
    return std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / "playthrough" / file;
}

// Ann's profile and `save` as her save; false when a file could not be written.
inline bool InstallKeptAnn(const std::filesystem::path& folder, const std::filesystem::path& save) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder / "VelmoSaves", ec);
    const bool copied = fs::copy_file(save, folder / "VelmoSaves" / "Ann.vlm", fs::copy_options::overwrite_existing, ec);
    SUserRecord user;
    user.name = L"Ann";
    const bool profile = CUserList(qelcore::ToWide(folder)).SaveUser(user);
    qelcore::InvalidatePathCache();
    return copied && profile && IniWriteString(qelcore::ToWide(folder / "game.ini"), L"Game", L"PlayerName", L"Ann");
}

// The first-day save as it stands.
inline bool InstallFirstDaysAnn(const std::filesystem::path& folder) {
    return InstallKeptAnn(folder, FirstDaysFolder() / "VelmoSaves" / "Ann.vlm");
}

} // namespace rwtest
