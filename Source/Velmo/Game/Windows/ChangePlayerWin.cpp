// SPDX-License-Identifier: GPL-3.0-or-later
// The change-player window: the layout, the players' list, its buttons and the
// delete confirmation.
#include <filesystem>
#include <system_error>

#include "ChangePlayerWin.h"

#include "CreateUserWin.h"
#include "CurveMan.h"
#include "GlobalCurves.h"
#include "MainMenuLink.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "UserProfiles.h"
#include "UserWindows.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUIList.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {

const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ChangePlayerWin.xml";

// Both SelectedName and DeleteSelectedUser cut list names to this many characters.
constexpr size_t kMaxNameLength = 511;

// True when the file (letter case ignored) is gone now.
bool DeleteSaveFile(const std::wstring& name) {
    // The removal is tried only for a non-empty path. std::filesystem::remove returns false when
    // nothing was there, so a save that is already gone is reported as a failure. The path cache
    // is invalidated whatever the result.
    const std::filesystem::path file = qelcore::ResolvePath(CPersonage::SaveFilePath(name, IUserProfiles::Current().UserFolder()));
    std::error_code ec;
    const bool removed = !file.empty() && std::filesystem::remove(file, ec) && !ec;
    qelcore::InvalidatePathCache();
    return removed;
}

bool NewPlayerWindowUp() { return g_pCreateUserWin && g_pCreateUserWin->GetVisible(); }

// The character of the user who is gone: released without saving.
void DropCharacter() {
    // Release comes before delete, and the global is nulled so other code sees that there is no
    // character.
    if (!g_pPersonage) return;
    g_pPersonage->Release();
    delete g_pPersonage;
    g_pPersonage = nullptr;
}

} // namespace

// Points at the live window's list so that the static delete callback, which has no window, can
// reach it.
qelgame::CGUIList* g_pChangePlayerList = nullptr;


CChangePlayerWin::CChangePlayerWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {}

CChangePlayerWin::~CChangePlayerWin() {
    // The global is cleared only while it still points at this window's list.
    if (g_pChangePlayerList == m_list) g_pChangePlayerList = nullptr;
    Release(0);
}

CCurveMan& CChangePlayerWin::Curve() { return g_curveChangePlayer; }

void CChangePlayerWin::LoadForm() {
    // LoadForm can run again. The global is dropped before Release destroys the old list it points
    // at.
    if (g_pChangePlayerList == m_list) g_pChangePlayerList = nullptr;
    Release(0);
    m_bCreate = m_bDelete = m_bOk = m_bCancel = nullptr;
    m_list = nullptr;
    // A return of 0 means the layout loaded. Only then are children looked up and buttons bound.
    // FillUserList and hiding happen either way.
    if (LoadWindowLayout(*this, kLayout, 3) == 0) {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        m_bCreate = GetChild(L"BCreate");
        m_bDelete = GetChild(L"BDelete");
        m_bOk = GetChild(L"BOk");
        m_bCancel = GetChild(L"BCancel");
        m_list = GetChildAs<qelgame::CGUIList>(L"ListName");
        g_pChangePlayerList = m_list;
        BindButtons();
    }
    FillUserList();
    SetVisible(0);
}

void CChangePlayerWin::Show() {
    Curve().Reset();
    Curve().Start();
    SetVisible(1);
    SetAlpha(0.0f);
    const qelgame::CGUILabel* label = MainMenuUserLabel();
    if (!m_list || !label) return;
    // Only an exact text match with the menu's user label is selected. Without a match, the list
    // keeps its current selection.
    for (int i = 0; i < m_list->GetCount(); ++i)
        if (m_list->GetLineText(i) == label->GetText()) {
            m_list->SetSelected(i);
            return;
        }
}

void CChangePlayerWin::Hide() {
    Curve().StartBack();
    // An empty list at hiding sets g_bAskNewUser.
    if (m_list && m_list->GetCount() == 0) g_bAskNewUser = 1;
}

void CChangePlayerWin::FillUserList() {
    CVelmo::FindSaveGames();
    // With no save names found, this returns before Clear, so the list keeps whatever lines it
    // had.
    if (!m_list || g_SaveNames.empty()) return;
    m_list->Clear();
    for (const std::wstring& name : g_SaveNames) m_list->AddLine(name);
    m_list->SetSelected(0);
}

int CChangePlayerWin::Render() { return RenderOverDimmedScreen(*this, Curve()); }

// Reports 1 whatever the base Load returns.
int CChangePlayerWin::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    return 1;
}

void CChangePlayerWin::SetEnable(int enable) {
    qelgame::CGUIForm::SetEnable(enable);
    // Disabling goes only to the base form. Enabling also turns Create and the list back on, which
    // OnCreate disabled one by one.
    if (!enable) return;
    if (m_bCreate) m_bCreate->SetEnable(1);
    if (m_list) m_list->SetEnable(1);
}

int CChangePlayerWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    SlideWindow(*this, Curve(), dt);
    // While the new-player window is up, the buttons are not refreshed, so the disabling done by
    // OnCreate holds.
    if (!NewPlayerWindowUp()) UpdateButtons();
    // The curve falls idle once the slide-out from Hide has ended, and the window then hides
    // itself.
    if (Curve().GetState() == CCurveMan::kIdle) {
        SetVisible(0);
        // Left with nobody: the new-player window has the menu now and gives it back itself.
        if (!g_pCreateUserWin || !g_pCreateUserWin->GetVisible()) EnableMainMenu();
    }
    return 0;
}

void CChangePlayerWin::UpdateButtons() {
    if (m_bOk && m_bCancel && m_bDelete && m_list) {
        // OK, Cancel and Delete are enabled only when the list has at least one line. Create is
        // left as it is.
        const int any = m_list->GetCount() > 0;
        for (qelgame::CGUIBaseObject* b : {m_bOk, m_bCancel, m_bDelete}) b->SetEnable(any);
    }
}

// While the new-player window is up, this one's buttons do nothing.
void CChangePlayerWin::BindButtons() {
    // Each button's handler is a member pointer captured by value and called on this window, but
    // only while the new-player window is down.
    const auto bind = [this](const wchar_t* name, void (CChangePlayerWin::*act)()) {
        BindClick(name, [this, act] {
            if (!NewPlayerWindowUp()) (this->*act)();
        });
    };
    bind(L"BCreate", &CChangePlayerWin::OnCreate);
    bind(L"BDelete", &CChangePlayerWin::OnDelete);
    bind(L"BOk", &CChangePlayerWin::OnOk);
    bind(L"BCancel", &CChangePlayerWin::Hide);
}

std::wstring CChangePlayerWin::SelectedName() const {
    if (!m_list) return {};
    std::wstring name = m_list->GetLineText(m_list->GetSelected());
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    return name;
}

void CChangePlayerWin::OnCreate() {
    if (g_pCreateUserWin) g_pCreateUserWin->Show(0);
    for (qelgame::CGUIBaseObject* w : {m_bCreate, m_bDelete, m_bOk, m_bCancel,
                                       static_cast<qelgame::CGUIBaseObject*>(m_list)})
        if (w) w->SetEnable(0);
}

void CChangePlayerWin::OnDelete() {
    const std::wstring name = SelectedName();
    if (!m_core || name.empty()) return;
    std::wstring title, text;
    if (const qelgame::CTextManager* texts = m_core->GetTextManager()) {
        title = texts->GetText(L"k_messbox", L"t_title_DoYouRealyWantToDeleteThisUser");
        text = texts->GetText(L"k_messbox", L"t_mess_DoYouRealyWantToDeleteThisUser");
    }
    // The first "UserName" in the confirmation text becomes the selected name. The static
    // DeleteSelectedUser is registered as the top message box's owner, so it runs on confirmation.
    CVelmo::ReplaceFirst(text, L"UserName", name);
    ShowMessageText(title, text, 0);
    SetTopMessageBoxOwner(&CChangePlayerWin::DeleteSelectedUser);
}

void CChangePlayerWin::OnOk() {
    const std::wstring name = SelectedName();
    IUserProfiles& profiles = IUserProfiles::Current();
    // Picking the current user just relabels the menu and hides. A different name drops the old
    // character without saving before the new one loads.
    if (!name.empty() && name != profiles.CurrentUserName()) {
        profiles.SetCurrentUserName(name);
        DropCharacter();
        LoadCharacterFromMenu();
    }
    SetMainMenuUserName(profiles.CurrentUserName());
    Hide();
}

void CChangePlayerWin::DeleteSelectedUser() {
    qelgame::CGUIList* list = g_pChangePlayerList;
    // Without a list or a selection nothing happens. The line is removed first, and the first
    // remaining line is selected.
    if (!list || list->GetSelected() < 0) return;
    std::wstring name = list->GetLineText(list->GetSelected());
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    list->RemoveLine(list->GetSelected());
    if (list->GetCount() > 0) list->SetSelected(0);

    // File failures are only logged. The profile removal below still runs.
    if (!DeleteSaveFile(name))
        qelcore::LogError(L"When trying to delete user .sav file some error occuired!");
    if (!IUserProfiles::Current().RemoveUser(name))
        qelcore::LogError(L"When trying to delete user .dat file some error occuired!");

    // The current user gone: no character to save under its name, and the menu asks for a new user.
    IUserProfiles& profiles = IUserProfiles::Current();
    const std::wstring current = profiles.CurrentUserName();
    // Case is ignored in ASCII, so "Ann" and "ANN" count as the same current user.
    if (!current.empty() && qelcore::EqualsNoCaseAscii(current, name)) {
        DropCharacter();
        profiles.SetCurrentUserName(L"");
        SetMainMenuUserName(L"");
    }
}
