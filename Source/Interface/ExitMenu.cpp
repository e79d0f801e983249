// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExitMenu.h"

#include "FrontMenuSlot.h"
#include "TutorialHints.h"
#include "TutorialRewind.h"
#include "Game.h"
#include "GameApp.h"
#include "GlobalCurves.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/ScriptFunctions.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Null when g_pExitMenu is empty or holds another kind of menu, so each handler checks before
// hiding.
CExitMenu* ExitMenu() { return MenuIn<CExitMenu>(g_pExitMenu); }
} // namespace

// Hide only starts the closing; g_GameState takes GS_QUIT when that closing ends in
// FinishTransition.
void ExitBCYes() {
    if (CExitMenu* menu = ExitMenu()) menu->Hide();
    g_NextState = GS_QUIT;
    RewindInterruptedHint(ETutorialRewind::Quit, g_TutorialHints.IsBusy(), [] { g_TutorialHints.FinishHint(); });
}

// The next state is the current one, so when the closing ends the game state stays as it was.
void ExitBCNo() {
    g_NextState = g_GameState;
    if (CExitMenu* menu = ExitMenu()) menu->Hide();
}

// Without a core or a script, no command is registered.
CExitMenu::CExitMenu(qelgame::CGameCore* core) : CGUIForm(core) {
    if (!core || !core->GetScript()) return;
    core->GetScript()->AddCommand(L"ExitBCYes", ExitBCYes);
    core->GetScript()->AddCommand(L"ExitBCNo", ExitBCNo);
}

CExitMenu::~CExitMenu() { CExitMenu::Release(0); }  // this class's own, as the object is going

// The pointer is nulled after the delete, so a later Release or LoadProperty deletes nothing
// twice.
void CExitMenu::Release(int flags) {
    delete m_panel;
    m_panel = nullptr;
    CGUIForm::Release(flags);
}

int CExitMenu::LoadProperty(TiXmlElement* element, int a, int b) {
    const int result = CGUIForm::LoadProperty(element, a, b);
    KorectOpornPoint2D(516.0f, 388.0f, 0.0f, 1, 1);
    m_transition.Stop();
    // Each load replaces the panel: the previous one is deleted before a new one is made.
    delete m_panel;
    m_panel = new qelgame::CStaticObject3D(GetCore());
    // A result of 0 from LoadModel counts as a failed load.
    if (m_panel->LoadModel(L"island2_game_panel.qelm", L"Alpha_ekran", 11, 2) == 0) {
        qelcore::LogError(L"Load game panel Alpha_ekran");
        // Without its model the panel would draw nothing; drop it.
        delete m_panel;
        m_panel = nullptr;
    }
    return result;
}

// Starts above the screen at y -200; the opening slides it down to y 380 (-200 + 580 × 1), with
// the panel fully transparent at first.
int CExitMenu::Show(int) {
    ClearState();
    SetPosition2D(516.0f, -200.0f, 0.0f, 1);
    m_transition.Begin(1);
    if (m_panel) m_panel->SetAlpha(0.0f);
    g_curveExitMenu.Reset();
    g_curveExitMenu.Start();
    return 1;
}

int CExitMenu::Hide() {
    ClearState();
    m_transition.Begin(-1);
    g_curveExitMenu.StartBack();
    return 1;
}

// Example at v = 0.5 while opening: form alpha 0.5, panel alpha 0.35, scale 0.6, y 90.
int CExitMenu::UpdateTransition(float dt) {
    const int state = m_transition.State();
    bool ended = false;
    const float v = m_transition.Advance(dt, ended);
    if (state > 0) {
        SetAlpha(v);
        if (m_panel) m_panel->SetAlpha(0.7f * v);
        SetScale(0.2f + 0.8f * v, 0.2f + 0.8f * v, 1.0f);
        SetPosition2D(516.0f, -200.0f + 580.0f * v, 0.0f, 1);
    } else if (state < 0) {
        if (m_panel) m_panel->SetAlpha(0.7f * (1.0f - v));
        SetScale(1.0f - 0.8f * v, 1.0f - 0.8f * v, 1.0f);
        // While closing, x slides from 516 to 0 and y stays at 380.
        SetPosition2D(516.0f * (1.0f - v), 380.0f, 0.0f, 1);
        SetAlpha(1.0f - v);
    }
    if (ended) {
        FinishTransition(*this, state < 0);
        // g_ExitMenuOpen is cleared only once a closing has ended, not when it starts.
        if (state < 0) g_ExitMenuOpen = 0;
    }
    // The curve's opacity and uniform scale are set after the values above, so they are what the
    // form keeps this frame.
    ApplyMenuCurve(*this, g_curveExitMenu, dt);
    SetPosition3D(0.0f, 0.0f, 0.0f);
    return 1;
}

// While a transition runs, no input reaches the form and 0 is returned.
int CExitMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (m_transition.State() != 0) {
        UpdateTransition(dt);
        return 0;
    }
    const int result = CGUIForm::Update(dt, cursor);
    // The state is checked again because a button's command may have begun closing during the
    // form's update.
    if (m_transition.State() == 0 && EscapePressed(*this)) ExitBCNo();
    return result;
}

// The panel is drawn first, so the form appears over it.
int CExitMenu::Render() {
    if (m_panel) m_panel->Render();
    CGUIForm::Render();
    return 0;
}
