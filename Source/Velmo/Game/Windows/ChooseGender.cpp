// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChooseGender.h"

#include "Blind.h"
#include "ChooseBodyWin.h"
#include "Personage.h"
#include "UserWindows.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"

namespace {
const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ChooseGender.xml";
} // namespace

CChooseGender::CChooseGender(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) { SetVisible(0); }

CChooseGender::~CChooseGender() { CChooseGender::Release(); }

void CChooseGender::Show() {
    m_closed = 0;
    SetVisible(1);
}

void CChooseGender::Hide() {
    m_closed = 1;
    SetVisible(0);
}

int CChooseGender::Release() {
    qelgame::CGUIForm::Release(0);
    return 0;
}

int CChooseGender::LoadForm() {
    Release();
    if (LoadWindowLayout(*this, kLayout, 1) == 0) {
        // In layout order: both clicked in one frame, the later one, male, holds.
        BindClick(L"BFemale", [this] { Choose(0); });
        BindClick(L"BMale", [this] { Choose(1); });
    }
    SetVisible(0);
    return 0;
}

int CChooseGender::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    return 1;
}

int CChooseGender::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    return 1;
}

int CChooseGender::Render() {
    if (GetVisible()) qelgame::CGUIForm::Render();
    return 0;
}

int CChooseGender::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    // The buttons' handlers choose, so a hidden window takes no choice.
    qelgame::CGUIForm::Update(dt, cursor);
    return 0;
}

void CChooseGender::Choose(int gender) {
    // The curtain takes one start while idle; a second click only stores the gender again.
    if (g_blind && g_pChooseBodyWin) g_blind->StartWithTargets(this, g_pChooseBodyWin, 1.0f, 7.0f, 0.1f);
    if (!g_pPersonage) return;
    // Written before the curtain closes, so the chooser's Load sees it.
    g_pPersonage->Data().gender = gender;
    g_pPersonage->SyncImageLook();
}
