// SPDX-License-Identifier: GPL-3.0-or-later
#include "EscMenu.h"

#include "FrontMenuSlot.h"
#include "TutorialHints.h"
#include "TutorialRewind.h"
#include "Game.h"
#include "Blind.h"
#include "GlobalCurves.h"
#include "MainFrame.h"
#include "Pacebook.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelgame/GameCore.h"
#include "qelgame/ScriptFunctions.h"

namespace {
CEscMenu* EscMenu() { return MenuIn<CEscMenu>(g_pEscMenu); }
} // namespace

void EscBCContinue() {
    if (CEscMenu* menu = EscMenu()) menu->Hide();
    g_NextState = GS_WORLD;
}

void EscBCOptions() {
    if (CEscMenu* menu = EscMenu()) menu->Hide();
    g_ReturnState = GS_ESC;
    g_NextState = GS_OPTIONS;
}

void EscBCExit() {
    if (CEscMenu* menu = EscMenu()) menu->Hide();
    g_NextState = GS_WORLD;
    g_ReturnState = GS_ESC;
    RewindInterruptedHint(ETutorialRewind::LeaveToMainMenu, g_TutorialHints.IsBusy(), [] { g_TutorialHints.FinishHint(); });
    if (g_pWelcomeScreen) {
        // A save that failed keeps the player in the game, told why, rather than leaving as if it had worked.
        if (!g_pWelcomeScreen->SavePersonageOrTell()) return;
        g_pWelcomeScreen->Load(2);
    }
    if (g_blind) {
        // The curtain closes the screen the menu was opened over: the social network, or else the map.
        if (g_pPacebook && g_pPacebook->GetVisible()) {
            // Its menu request stands: its close puts up no tutorial hint over the main menu.
            g_blind->m_slots[CBlind::kSlotPacebook] = g_pPacebook;
        } else if (g_pMainFrame && !g_pMainFrame->GetCurtainClosed()) {
            g_blind->m_slots[CBlind::kSlotMainFrame] = g_pMainFrame;
        }
        if (g_pWelcomeScreen) g_blind->m_slots[CBlind::kSlotWelcome] = g_pWelcomeScreen;
        g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    }
}

CEscMenu::CEscMenu(qelgame::CGameCore* core) : CGUIForm(core) {
    if (!core || !core->GetScript()) return;
    core->GetScript()->AddCommand(L"EscBCContinue", EscBCContinue);
    core->GetScript()->AddCommand(L"EscBCOptions", EscBCOptions);
    core->GetScript()->AddCommand(L"EscBCExit", EscBCExit);
}

CEscMenu::~CEscMenu() { CGUIForm::Release(0); }

int CEscMenu::LoadProperty(TiXmlElement* element, int a, int b) {
    const int result = CGUIForm::LoadProperty(element, a, b);
    KorectOpornPoint2D(516.0f, 388.0f, 0.0f, 1, 1);
    m_transition.Stop();
    return result;
}

int CEscMenu::Show(int) {
    SetPosition2D(100.0f, 600.0f, 0.0f, 1);
    m_transition.Begin(1);
    g_curveEscMenu.Reset();
    g_curveEscMenu.Start();
    return 1;
}

int CEscMenu::PlaceAtRest() {
    ClearState();
    SetPosition2D(516.0f, 380.0f, 0.0f, 1);
    m_transition.Stop();
    return 1;
}

int CEscMenu::Hide() {
    ClearState();
    m_transition.Begin(-1);
    g_curveEscMenu.StartBack();
    return 1;
}

int CEscMenu::UpdateTransition(float dt) {
    const int state = m_transition.State();
    bool ended = false;
    const float v = m_transition.Advance(dt, ended);
    if (state > 0) {
        SetAlpha(v);
        SetScale(0.76f + 0.24f * v, 0.76f + 0.24f * v, 1.0f);
    } else if (state < 0) {
        SetScale(1.0f - 0.5f * v, 1.0f - 0.5f * v, 1.0f);
        SetAlpha(1.0f - v);
    }
    if (ended) FinishTransition(*this, state < 0);
    ApplyMenuCurve(*this, g_curveEscMenu, dt);
    SetPosition3D(0.0f, 0.0f, -100.0f);
    return 1;
}

int CEscMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (m_transition.State() != 0) {
        UpdateTransition(dt);
        return 0;
    }
    // Escape goes first: the form's own update must not act on a closing menu.
    if (EscapePressed(*this)) EscBCContinue();
    return CGUIForm::Update(dt, cursor);
}

int CEscMenu::Render() {
    if (!GetVisible()) return 0;
    DrawMenuCurtain(g_curveEscMenu);
    CGUIForm::Render();
    return 0;
}
