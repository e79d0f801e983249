// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManOfTheYearWin.h"

#include "CityMapButtons.h"
#include "MessFromFriend.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"

// Hidden until Show; the controls exist only after LoadForm.
CManOfTheYearWin::CManOfTheYearWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) { SetVisible(0); }

CManOfTheYearWin::~CManOfTheYearWin() { CManOfTheYearWin::Release(0); }

void CManOfTheYearWin::LoadForm() {
    Release(0);
    // On a failed layout the error is logged and every control pointer stays null, so Render draws
    // nothing.
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_back = GetChild(L"Back");
        m_ok = GetChild(L"BOk");
        BindLetterOk(*this, m_fade);
        m_text = GetChildAs<qelgame::CGUILabel>(L"LText");
    }
    SetVisible(0);
}

void CManOfTheYearWin::Release(int) {
    SetVisible(0);
    // Resetting the fade means a letter released mid-fade starts again from alpha 0.
    m_fade.Reset();
    qelgame::CGUIForm::Release(0);
    m_back = m_ok = nullptr;
    m_text = nullptr;
}

void CManOfTheYearWin::ReInit() { qelgame::CGUIForm::ReInit(); }

void CManOfTheYearWin::Show() {
    // A Show while shown is dropped, so a running fade is not restarted.
    if (!GetVisible()) ShowLetterWindow(*this, m_fade);
}

// A hidden letter ignores Hide; otherwise the map's buttons go off and the fade is sent back,
// which waits for the end of a fade-in.
void CManOfTheYearWin::Hide() {
    if (!GetVisible()) return;
    SetCityMapButtonsEnabled(0);
    m_fade.Back();
}

int CManOfTheYearWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    // Only the frame on which the letter hides goes further.
    if (!UpdateLetterWindow(*this, m_fade, dt, cursor)) return 0;
    // Faded out: the map is usable again unless a friend's letter still waits to be read.
    if (!g_pMessFromFriend || !g_pMessFromFriend->GetVisible()) SetCityMapButtonsEnabled(1);
    return 0;
}

// Draws only its three controls, not the whole form, and without the blind, since it lies over the
// city map rather than the network.
int CManOfTheYearWin::Render() {
    if (!GetVisible()) return 0;
    // m_text is cast to the base type so the initializer list has a single element type.
    for (qelgame::CGUIBaseObject* control : {m_back, m_ok, static_cast<qelgame::CGUIBaseObject*>(m_text)})
        if (control) control->Render();
    return 0;
}
