// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreateUserWin.h"

#include "ChangePlayerWin.h"
#include "CurveMan.h"
#include "GlobalCurves.h"
#include "MainMenuLink.h"
#include "UserWindows.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GUIEditBox.h"

namespace {
const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\CreateUserWin.xml";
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
