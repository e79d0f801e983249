// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveGames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PlayerFile.h"
#include "SaveHost.h"
#include "UserName.h"
#include "UserProfiles.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace fs = std::filesystem;

namespace {

std::wstring SaveGamesUserFolder() {
    const std::wstring folder = ISaveHost::Current().UserFolder();
    return folder.empty() ? L"." : folder;
}

// Moves the file the path names (letter case ignored) aside to <name>.bad, or
// the first free <name>.<n>.bad, so that a save found bad at start-up can still
// be recovered by hand and one kept aside before is never replaced; false when
// it stays. *movedTo names the file it became.
bool MoveAside(const std::wstring& path, std::wstring* movedTo = nullptr) {
    if (path.empty()) return false;
    const fs::path file = qelcore::ResolvePath(path);
    if (file.empty()) return false;
    fs::path bad = file;
    bad.replace_extension(".bad");
    std::error_code ec;
    const fs::path moved = qelcore::MoveToFreeName(file, bad, ec);
    if (moved.empty())
        qelcore::LogError(L"Cannot move " + qelcore::ToWide(file) + L" aside: " + qelcore::Utf8ToWide(ec.message()));
    else if (movedTo)
        *movedTo = qelcore::ToWide(moved);
    return !moved.empty();
}

// The player loses a character here: a message box says whose and where the file now lies.
void TellSaveRefused(const std::wstring& name, const std::wstring& setAside) {
    qelcore::LogWarning(L"The save of user " + name + L" could not be read; it is set aside as " + setAside +
                        L" with the profile.");
    CPlayerFile::TellSaveNotRead(CMessageBox::GetCore(), L"t_mess_SaveRefused", name, setAside);
}

bool EndsWithVlm(const std::wstring& name) {
    return name.size() >= 4 && qelcore::EqualsNoCaseAscii(std::wstring_view(name).substr(name.size() - 4), L".vlm");
}

} // namespace

int CSaveGames::Check(const std::wstring& name) {
    const std::wstring path = CPersonage::SaveFilePath(name, SaveGamesUserFolder());
    if (path.empty()) return 0;
    const ESaveCheck check = CPersonage::CheckSaveFile(path);
    if (check == ESaveCheck::Valid) return 1;
    if (check == ESaveCheck::Unopenable) {
        // A file that cannot be read now may be readable later: nothing is deleted.
        qelcore::LogWarning(qelcore::FormatWide(L"Save of user %s cannot be opened.", name.c_str()));
        return 0;
    }
    ISaveHost& host = ISaveHost::Current();
    if (host.SettingsPlayerName(L"") == name) {
        g_bAskNewUser = 1;
        // Nothing is made or written under that name until a player takes it again:
        // neither now nor at the next start, which would take the name from the settings.
        if (qelcore::EqualsNoCaseAscii(host.CurrentUserName(), name)) host.SetCurrentUserName({});
        host.ForgetSettingsPlayer();
    }
    // The user leaves the list, but a bad sector must not wipe them: both files
    // are kept as <name>.bad.
    std::wstring setAside;
    if (!MoveAside(path, &setAside)) qelcore::LogError(L"When trying to delete user .sav file some error occuired!");
    else TellSaveRefused(name, setAside);
    if (!MoveAside(UserFileIn(SaveGamesUserFolder(), L"Users", name, L".dat")))
        qelcore::LogError(L"When trying to delete user .dat file some error occuired!");
    else
        IUserProfiles::Current().RemoveUser(name);   // the list would write the profile again at shutdown
    return 0;
}

int CSaveGames::FindValid() {
    g_SaveNames.clear();
    std::vector<std::wstring> names;
    const fs::path folder = qelcore::ResolvePath(SaveGamesUserFolder() + L"\\VelmoSaves");
    std::error_code ec;
    if (!folder.empty())
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            const std::wstring file = qelcore::ToWide(entry.path().filename());
            if (!EndsWithVlm(file) || file.size() <= 4 || !entry.is_regular_file(ec)) continue;
            // Names in the listing are file names, not typed names: one the game
            // could not have made is never turned into a path; a bare ".vlm" names no user.
            if (IsOwnFileName(file.substr(0, file.size() - 4), L"VelmoSaves"))
                names.push_back(file.substr(0, file.size() - 4));
        }
    if (names.empty()) {
        qelcore::LogInfo(L"No one user save was found!");
        return 0;
    }
    std::sort(names.begin(), names.end());
    for (const std::wstring& name : names)
        if (CVelmo::CheckSaveGame(name)) g_SaveNames.push_back(name);
    return 1;
}

int CSaveGames::EnterMainMenu() {
    // The rest needs the main menu's name label and loader.
    if (!g_pWelcomeScreen || !g_pWelcomeScreen->GetUserNameLabel()) return 1;
    ISaveHost& host = ISaveHost::Current();
    host.SetCurrentUserName(host.SettingsPlayerName(host.CurrentUserName()));
    g_pWelcomeScreen->ShowUserName();
    if (!FindValid()) g_bAskNewUser = 1;
    g_pWelcomeScreen->LoadPersonage();
    if (g_pGameCore && g_pGameCore->GetSound()) g_pGameCore->GetSound()->Play(L"track_menu");
    return 1;
}
