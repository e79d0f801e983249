// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangePlayerWin.h"

#include "GlobalCurves.h"
#include "MainMenuLink.h"
#include "UserWindows.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUIList.h"

qelgame::CGUIList* g_pChangePlayerList = nullptr;

namespace {
const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ChangePlayerWin.xml";
} // namespace

CChangePlayerWin::CChangePlayerWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {}

CChangePlayerWin::~CChangePlayerWin() {
    if (g_pChangePlayerList == m_list) g_pChangePlayerList = nullptr;
    Release(0);
}

CCurveMan& CChangePlayerWin::Curve() { return g_curveChangePlayer; }

void CChangePlayerWin::LoadForm() {
    if (g_pChangePlayerList == m_list) g_pChangePlayerList = nullptr;
    Release(0);
    m_bCreate = m_bDelete = m_bOk = m_bCancel = nullptr;
    m_list = nullptr;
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
    for (int i = 0; i < m_list->GetCount(); ++i)
        if (m_list->GetLineText(i) == label->GetText()) {
            m_list->SetSelected(i);
            return;
        }
}

void CChangePlayerWin::Hide() {
    Curve().StartBack();
    if (m_list && m_list->GetCount() == 0) g_bAskNewUser = 1;
}

void CChangePlayerWin::FillUserList() {
    CVelmo::FindSaveGames();
    if (!m_list || g_SaveNames.empty()) return;
    m_list->Clear();
    for (const std::wstring& name : g_SaveNames) m_list->AddLine(name);
    m_list->SetSelected(0);
}

int CChangePlayerWin::Render() { return RenderOverDimmedScreen(*this, Curve()); }

int CChangePlayerWin::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    return 1;
}

void CChangePlayerWin::SetEnable(int enable) {
    qelgame::CGUIForm::SetEnable(enable);
    if (!enable) return;
    if (m_bCreate) m_bCreate->SetEnable(1);
    if (m_list) m_list->SetEnable(1);
}
