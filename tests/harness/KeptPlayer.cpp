// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptPlayer.h"

#include "GameIni.h"
#include "Personage.h"
#include "UserList.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace rwtest {

// The path is built from the source tree and not checked here; a missing kept save shows up as a
// failed copy in InstallPlayerSave.
std::filesystem::path KeptSave(const std::string& name) {
    return std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / "playthrough" / name;
}

std::filesystem::path FirstDaysSave() {
    return std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / "saves" / "first-day" / "VelmoSaves" / "Ann.vlm";
}

// The && short-circuit means game.ini's last player is written only after the profile was saved.
// The path cache is invalidated between the two writes.
bool WritePlayProfile(const std::filesystem::path& folder, const std::wstring& name) {
    const std::wstring where = qelcore::ToWide(folder);
    SUserRecord user;
    user.name = name;
    CUserList users(where);
    const bool profile = users.SaveUser(user);
    qelcore::InvalidatePathCache();
    return profile && IniWriteString(where + L"/game.ini", L"Game", L"PlayerName", name);
}

// The error_code overloads keep this from throwing. A failure to create the folder, or a copy that
// returns false or sets the error, gives false before any profile is written. overwrite_existing
// lets a second install replace an earlier save of the same player.
bool InstallPlayerSave(const std::filesystem::path& folder, const std::wstring& name, const std::filesystem::path& kept) {
    const std::filesystem::path save(CPersonage::SaveFilePath(name, qelcore::ToWide(folder)));
    std::error_code error;
    std::filesystem::create_directories(save.parent_path(), error);
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    if (error || !std::filesystem::copy_file(kept, save, overwrite, error) || error) return false;
    return WritePlayProfile(folder, name);
}

bool InstallKeptPlayer(const std::filesystem::path& folder, const std::wstring& name, const std::string& keptSave) {
    return InstallPlayerSave(folder, name, KeptSave(keptSave));
}

} // namespace rwtest
