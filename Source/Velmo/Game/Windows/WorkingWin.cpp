// SPDX-License-Identifier: GPL-3.0-or-later
// The work shift window's life cycle: the layout, the back plate and the
// experience bar, their release, and the draw.
#include "WorkingWin.h"

#include "Effect/ParticleEffect.h"
#include "ModelRegistry.h"
#include "Velmo.h"
#include "WorkPlaceOwner.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

namespace {} // namespace

const TweenRecord g_workPanelRecord = {-600.0f, 150.0f, 0.0f};

CWorkingWin::CWorkingWin(qelgame::CGameCore* core, IWorkPlaceOwner* owner)
    : CMessageBox(core), CBar(core), m_gameCore(core), m_owner(owner) {
    SetVisible(0);
}

CWorkingWin::~CWorkingWin() { CWorkingWin::ReleaseForm(); }

int CWorkingWin::LoadForm() {
    ReleaseForm();
    if (qelgame::CGUIForm::Load(std::wstring(kWorkLayoutFile), 3) != 0) {
        qelcore::InitError(L"%s", kWorkLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
    }
    m_backPlate = new qelgame::CStaticObject3D(m_gameCore);
    if (m_backPlate->LoadModel(L"Vm_misc_01.QELM", L"back_02", 9, 0) <= 0) {
        delete m_backPlate;
        m_backPlate = nullptr;
    }
    LoadFromFile(kBarFile);
    if (m_pruning) {
        const float z = m_pruning->GetPosition3D().z;
        m_barRecord = {z - 600.0f, z + 150.0f, z};
    }
    m_slide.SetSpeed(3.0f);
    m_wasShown = 0;
    m_closing = 0;
    // The layout loads visible; the window waits for its visit.
    SetVisible(0);
    return 0;
}

void CWorkingWin::FindChildren() {
    m_ok = GetChildAs<qelgame::CGUIButton>(L"BWork");
    m_cancel = GetChildAs<qelgame::CGUIButton>(L"BExit");
    m_panel = {GetChild(L"MiniWinBack"), GetChild(L"BackForText0"), GetChild(L"BackForText1"),
               GetChild(L"BackForText2")};
    const wchar_t* const names[kLabelCount] = {L"LTitle", L"LJob", L"LJobName",
                                               L"LWage", L"LWageVal", L"LSomeBonus", L"LSomeBonusVal"};
    for (int i = 0; i < kLabelCount; ++i) m_labels[i] = GetChildAs<qelgame::CGUILabel>(names[i]);
    m_bBack = GetChildAs<qelgame::CGUIButton>(L"BBack");
    BindClick(L"BWork", [this] {
        if (g_pPersonage) WorkShift();
    });
    BindClick(L"BBack", [this] {
        if (m_closing == 0) m_closing = 1;
    });
    if (m_bBack) {
        const float x = m_bBack->GetPosition3D().x;
        m_backRecord = {x + 250.0f, x - 30.0f, x};
    }
}

void CWorkingWin::ReleaseForm() {
    CMessageBox::ReleaseForm();
    m_panel = {};
    m_labels = {};
    m_bBack = nullptr;
    CBar::Release();
    delete m_backPlate;
    m_backPlate = nullptr;
    delete m_coins;
    m_coins = nullptr;
}

int CWorkingWin::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    if (m_backPlate) m_backPlate->Load(flags);
    return 1;
}

int CWorkingWin::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    if (m_backPlate) m_backPlate->UnLoad(flags);
    return 1;
}

int CWorkingWin::Render() {
    if (m_wasShown != 1) return 0;
    if (m_backPlate) m_backPlate->Render();
    if (auto* fx = g_ModuleEffects[kFxWinScreen]) fx->Render();
    RenderBox(1);
    CBar::Render();
    if (m_ok) m_ok->Render();
    if (m_owner) m_owner->RenderStatusBars();
    if (m_coins) m_coins->Render();
    return 0;
}

void CWorkingWin::PlaySound(const wchar_t* name) {
    if (m_gameCore && m_gameCore->GetSound()) m_gameCore->GetSound()->Play(name, 0.0f, 1);
}
