// SPDX-License-Identifier: GPL-3.0-or-later
// The new-player window's OK and Cancel, the name rules, and the new user.
#include <iterator>
#include <utility>

#include "ChangePlayerWin.h"
#include "CreateUserWin.h"
#include "MainMenuLink.h"
#include "MessageBoxQueue.h"
#include "Pacebook.h"
#include "Personage.h"
#include "UserName.h"
#include "UserProfiles.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIEditBox.h"
#include "qelgame/GUIList.h"

namespace {

bool IsListedPlayer(const std::wstring& name) {
    if (!g_pChangePlayerList) return false;
    for (int i = 0; i < g_pChangePlayerList->GetCount(); ++i)
        if (qelcore::EqualsNoCaseAscii(g_pChangePlayerList->GetLineText(i), name)) return true;
    return false;
}

bool HasProfile(const std::wstring& name) {
    return IUserProfiles::Current().HasProfile(name);
}

void SelectInPlayerList(const std::wstring& name) {
    if (!g_pChangePlayerList) return;
    for (int i = 0; i < g_pChangePlayerList->GetCount(); ++i)
        if (g_pChangePlayerList->GetLineText(i) == name) {
            g_pChangePlayerList->SetSelected(i);
            return;
        }
}

} // namespace

std::wstring CCreateUserWin::RefusalOf(const std::wstring& name) {
    // The name names both files of the user: it must reach the disk unchanged.
    if (name.size() > kMaxNameLength || CleanUserName(name) != name) return L"BadPlayerName";
    if (IsListedPlayer(name) || HasProfile(name)) return L"PlayerWithThisNameAlreadyExist";
    return {};
}

void CCreateUserWin::ProcessButtons() {
    const bool ok = std::exchange(m_okClicked, false);
    const bool cancel = std::exchange(m_cancelClicked, false);
    if (m_bOk) m_bOk->SetEnable(!m_nameEmpty);
    if (m_bCancel) m_bCancel->SetEnable(m_mode == 0);
    if (ok && m_editBox && !m_editBox->GetText().empty()) {
        std::wstring name = m_editBox->GetText();
        if (name.size() > 511) name.resize(511);
        name.erase(name.find_last_not_of(L' ') + 1);
        m_editBox->SetText(name);
        const std::wstring refusal = RefusalOf(name);
        if (!refusal.empty()) {
            ShowMessage(refusal, 1);
            return;
        }
        CreateUser(name);
        if (g_pChangePlayerWin) g_pChangePlayerWin->FillUserList();
        qelcore::LogInfo(qelcore::FormatWide(L"%s user was created!", name.c_str()));
        Close();
        SelectInPlayerList(name);
    }
    if (cancel) Close();
}

void CCreateUserWin::CreateUser(const std::wstring& name) {
    IUserProfiles::Current().SetCurrentUserName(name);
    SetMainMenuUserName(name);
    // A new character replaces the old one; the old user's own file stays as it was.
    if (g_pPersonage) {
        g_pPersonage->Release();
        delete g_pPersonage;
    }
    g_pPersonage = new CPersonage(m_core, nullptr);
    g_pPersonage->Path().clear();
    g_pPersonage->Load();
    g_pPersonage->Update(0.0f, nullptr);
    qelcore::WriteUtf16Field(name, g_pPersonage->Data().name, std::size(g_pPersonage->Data().name));
    ClearMainMenuFeed();
    // The social network follows the new player (its career cards go back to the start).
    if (g_pPacebook) g_pPacebook->ResetForUser();
    if (!SaveCharacterFromMenu()) qelcore::LogError(L"The new user's character was not saved.");
    IUserProfiles::Current().SaveNewUser();
    // The player's vehicle on the map, the social network's user data and the place screens'
    // carousels are reset with the screens that own them.
}
