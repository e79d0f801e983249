// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolkitDemo.h"

#include "Bar.h"
#include "Blind.h"
#include "CoreAccess.h"
#include "MessageBoxQueue.h"
#include "ModuleEffects.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"

// m_closed is kept in step with visibility, because the curtain reads it through GetCurtainClosed.
void CToolkitDemoForm::CurtainShow()
{
    SetVisible(1);
    m_closed = 0;
}

void CToolkitDemoForm::CurtainHide()
{
    SetVisible(0);
    m_closed = 1;
}

CToolkitDemo::CToolkitDemo(qelgame::CGameCore* core) : m_core(core) {}

// The globals that Load set up are released here, so a later demo on another core starts fresh.
// This happens even after a Load that failed part way.
CToolkitDemo::~CToolkitDemo()
{
    DeleteMessageBoxes();
    g_soaringDigits.Clear();
    g_soaringDigits.SetCore(nullptr);   // the demo's core goes before the next one comes
    ReleaseSoaringDigitIcons();
    m_bar.reset();
    DeleteUniHint();
    CModuleEffects::Release();
    delete g_blind;
    g_blind = nullptr;
    delete g_overlayBlind;
    g_overlayBlind = nullptr;
    CMessageBox::ClearCore();
}

// Load returns the name of the first step that failed. Whatever was built before that step stays
// in place for the destructor to release.
std::wstring CToolkitDemo::Load()
{
    g_blind = CreateBlind(m_core);
    g_overlayBlind = CreateBlind(m_core);
    if (!g_blind || !g_overlayBlind) return L"curtain model";
    m_first = std::make_unique<CToolkitDemoForm>(m_core);
    m_second = std::make_unique<CToolkitDemoForm>(m_core);
    if (m_first->Load(L"Data\\Velmo\\XMLs\\ToolkitDemoFirst.xml", 3) != 0) return L"first form";
    if (m_second->Load(L"Data\\Velmo\\XMLs\\ToolkitDemoSecond.xml", 3) != 0) return L"second form";
    // The first form starts open and the second closed, which matches the curtain slots assigned
    // below.
    m_first->CurtainShow();
    m_second->CurtainHide();

    CMessageBox::SetCore(m_core);
    g_soaringDigits.SetCore(m_core);
    LoadSoaringDigitIcons(m_core);
    // The module's effects are made on the module's core, as at the game's start.
    if (g_pGameCore != m_core) return L"module core";
    CreateUniHint(m_core);
    if (!CModuleEffects::Load([] { return 1; })) return L"effects";
    m_bar = std::make_unique<CBar>(m_core);
    m_bar->LoadFromFile(L"Data\\Velmo\\XMLs\\ToolkitDemoBar.xml");
    if (!m_bar->m_fill) return L"bar";
    m_bar->LoadEffects();

    // The switch: the open first form closes, the closed second one opens.
    g_blind->m_slots[CBlind::kSlotWelcome] = m_first.get();
    g_blind->m_slots[CBlind::kSlotForm] = m_second.get();
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    m_stage = 0;
    return L"";
}

// Stage 0 becomes 1 only once: when the curtain's alpha reaches zero and the second form is open.
// At that moment the message, the floating digit and the bar's fill each start a single time.
void CToolkitDemo::Update(float dt)
{
    g_overlayBlind->Update(dt);
    g_blind->Update(dt);
    if (m_stage == 0 && g_blind->m_alpha == 0.0f && !m_second->m_closed) {
        m_stage = 1;
        ShowMessage(L"YouGotNewJob", 1);
        g_soaringDigits.Add(qelmath::Vec3(-330, 0, 0), qelmath::Vec3(0, 0, 6000), 8, 5, qelmath::Vec3(0, -1, 0), 4.0f,
                            0.05f);
        m_bar->SetProgressSmooth(100.0f);
    }
    if (m_first->GetVisible()) m_first->Update(dt, nullptr);
    if (m_second->GetVisible()) m_second->Update(dt, nullptr);
    m_bar->Update(dt, nullptr, 0);
    g_soaringDigits.Update(dt);
    g_uniHint->Update(dt);
    UpdateMessageBoxes(dt, nullptr);
}

// Things are drawn back to front. The overlay curtain goes under the message boxes, so a box shows
// over the dimmed screen, and the switching curtain is drawn last, over everything.
void CToolkitDemo::Render()
{
    // The scene is all interface: models drawn in 3D (icons, frames) use the interface camera too.
    qelgame::CInterfaceViewScope view(m_core->GetRender(), true);
    if (m_first->GetVisible()) m_first->Render();
    if (m_second->GetVisible()) m_second->Render();
    m_bar->Render();
    g_soaringDigits.Render();
    g_uniHint->Render();
    g_overlayBlind->Render();
    RenderMessageBoxes();
    g_blind->Render();
}
