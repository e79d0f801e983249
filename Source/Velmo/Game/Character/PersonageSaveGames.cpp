// The saves of all users: the start-up check, the list of valid ones and the
// entry into the main menu.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "Personage.h"
#include "UserName.h"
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

std::wstring UserFolder() { return g_UserFolder.empty() ? L"." : g_UserFolder; }

// Deletes the file the path names (letter case ignored); false when one exists and stays.
bool DeleteFile(const std::wstring& path) {
    const fs::path file = qelcore::ResolvePath(path);
    if (file.empty()) return false;
    std::error_code ec;
    const bool removed = fs::remove(file, ec);
    qelcore::InvalidatePathCache();
    return removed && !ec;
}

bool EndsWithVlm(const std::wstring& name) {
    return name.size() >= 4 && qelcore::EqualsNoCaseAscii(std::wstring_view(name).substr(name.size() - 4), L".vlm");
}

} // namespace

int CVelmo::CheckSaveGame(const std::wstring& name) {
    const std::wstring path = CPersonage::SaveFilePath(name, UserFolder());
    const ESaveCheck check = CPersonage::CheckSaveFile(path);
    if (check == ESaveCheck::Valid) return 1;
    if (check == ESaveCheck::Unopenable) {
        // A file that cannot be read now may be readable later: nothing is deleted.
        qelcore::LogWarning(qelcore::FormatWide(L"Save of user %s cannot be opened.", name.c_str()), L"Velmo",
                            __LINE__);
        return 0;
    }
    const std::wstring iniPath = GetIniPath();
    if (!iniPath.empty() && IniReadString(iniPath, L"Game", L"PlayerName", L"") == name) g_bAskNewUser = 1;
    if (!DeleteFile(path))
        qelcore::LogError(L"When trying to delete user .sav file some error occuired!", L"Velmo", __LINE__);
    // The profile is kept under the cleaned name (UserList.cpp).
    if (!DeleteFile(UserFolder() + L"\\Users\\" + CleanUserName(name) + L".dat"))
        qelcore::LogError(L"When trying to delete user .dat file some error occuired!", L"Velmo", __LINE__);
    return 0;
}

int CVelmo::FindSaveGames() {
    g_SaveNames.clear();
    std::vector<std::wstring> names;
    const fs::path folder = qelcore::ResolvePath(UserFolder() + L"\\VelmoSaves");
    std::error_code ec;
    if (!folder.empty())
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            const std::wstring file = entry.path().filename().wstring();
            // A bare ".vlm" names no user: it is not listed.
            if (EndsWithVlm(file) && file.size() > 4 && entry.is_regular_file(ec))
                names.push_back(file.substr(0, file.size() - 4));
        }
    if (names.empty()) {
        qelcore::LogInfo(L"No one user save was found!", L"Velmo", __LINE__);
        return 0;
    }
    std::sort(names.begin(), names.end());
    for (std::wstring& name : names) {
        if (name.size() > 512) name.resize(512);
        if (CheckSaveGame(name)) g_SaveNames.push_back(name);
    }
    return 1;
}

int CVelmo::EnterMainMenu() {
    // The rest needs the main menu's name label and loader.
    if (!g_pWelcomeScreen || !g_pWelcomeScreen->GetUserNameLabel()) return 1;
    const std::wstring iniPath = GetIniPath();
    if (!iniPath.empty()) g_CurrentUser.name = IniReadString(iniPath, L"Game", L"PlayerName", g_CurrentUser.name);
    g_pWelcomeScreen->ShowUserName();
    if (!FindSaveGames()) g_bAskNewUser = 1;
    g_pWelcomeScreen->LoadPersonage();
    if (g_pGameCore && g_pGameCore->GetSound()) g_pGameCore->GetSound()->Play(L"track_menu");
    return 1;
}
