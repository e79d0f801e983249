// SPDX-License-Identifier: GPL-3.0-or-later
// The new-player window: the layout, OK and Cancel, the name rules, and the new user.
#include <iterator>
#include <utility>

#include "CreateUserWin.h"

#include "ChangePlayerWin.h"
#include "CurveMan.h"
#include "GlobalCurves.h"
#include "MainMenuLink.h"
#include "MessageBoxQueue.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PlayerFile.h"
#include "UserName.h"
#include "UserProfiles.h"
#include "UserWindows.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIEditBox.h"
#include "qelgame/GUIList.h"

namespace {

const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\CreateUserWin.xml";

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

CCreateUserWin::CCreateUserWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {
    SetVisible(0);
}

CCreateUserWin::~CCreateUserWin() { Release(0); }

CCurveMan& CCreateUserWin::Curve() { return g_curveCreateUser; }

int CCreateUserWin::LoadForm() {
    Release(0);
    m_editBox = nullptr;
    m_bOk = m_bCancel = nullptr;
    if (LoadWindowLayout(*this, kLayout, 3) == 0) {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        m_editBox = GetChildAs<qelgame::CGUIEditBox>(L"EditBox");
        m_bOk = GetChild(L"BOk");
        m_bCancel = GetChild(L"BCancel");
        // Taken after the window's slide of the frame, when ProcessButtons runs.
        BindClick(L"BOk", [this] { m_okClicked = true; });
        BindClick(L"BCancel", [this] { m_cancelClicked = true; });
    }
    // Hidden until asked for: nothing of it shows over the first frame of the menu.
    SetVisible(0);
    return 0;
}

void CCreateUserWin::Show(int mode) {
    m_mode = mode;
    Curve().Reset();
    Curve().Start();
    SetVisible(1);
    SetAlpha(0.0f);
    if (!m_editBox) return;
    m_editBox->SetText(L"");
    m_editBox->SetFocus(true);
}

void CCreateUserWin::Close() {
    // Opened from the menu itself: the menu comes back now.
    if (!g_pChangePlayerWin || !g_pChangePlayerWin->GetVisible()) EnableMainMenu();
    if (Curve().GetState() == CCurveMan::kAtEnd) Curve().StartBack();
}

int CCreateUserWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    SlideWindow(*this, Curve(), dt);
    ProcessButtons();
    if (m_editBox) {
        m_editBox->SetPositionZ3D(GetPosition3D().z + 5.0f);
        // Leading spaces never stay in the field; a field of spaces counts as empty.
        const std::wstring& text = m_editBox->GetText();
        const size_t first = text.find_first_not_of(L' ');
        if (first != 0 && !text.empty()) m_editBox->SetText(first == std::wstring::npos ? L"" : text.substr(first));
        m_nameEmpty = m_editBox->GetText().empty();
    }
    if (Curve().GetState() == CCurveMan::kIdle) {
        SetVisible(0);
        if (g_pChangePlayerWin) g_pChangePlayerWin->SetEnable(1);
    }
    return 0;
}

int CCreateUserWin::Render() { return RenderOverDimmedScreen(*this, Curve()); }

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
    CPlayerFile::ShowNewCharacter();
}
