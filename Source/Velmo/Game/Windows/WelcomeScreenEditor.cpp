// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden way-editor button (revealed by an arrow-key code) and the
// window buttons in the corner (close, full screen, minimise).
#include "WelcomeScreen.h"

#include "Blind.h"
#include "CityWayEditor.h"
#include "CurveMan.h"
#include "GameFlow.h"
#include "MenuWindows.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"

void CWelcomeScreen::CheckEditorCode(float dt, qelgame::CMouseCursor* cursor)
{
    (void)cursor;
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (m_revealCurve->GetState() == CCurveMan::kIdle && input) {
        for (int key : {qelcore::dik::LEFT, qelcore::dik::RIGHT, qelcore::dik::UP, qelcore::dik::DOWN})
            if (input->IsKey(key, qelcore::INPUT_PRESSED)) m_editorKeys.push_back(static_cast<unsigned char>(key));
        // Only the last eight keys count.
        if (m_editorKeys.size() > kCodeLength) m_editorKeys.pop_front();
        if (IsEditorCode(m_editorKeys)) m_revealCurve->Start();
    }
    m_revealCurve->Update(dt);
    if (!m_bMapRedactor) return;
    const qelmath::Vec3 p = m_bMapRedactor->GetPosition3D();
    m_bMapRedactor->SetPosition3D(m_revealCurve->GetCurrentPoint().x, p.y, p.z);
    // The revealed button opens the way editor through the curtain's way-editor slot.
    if (qelgame::IsClicked(m_bMapRedactor) && g_blind && g_pCityWayEditor && !g_pCityWayEditor->GetVisible())
        g_blind->FillAndStart({{CBlind::kSlotWelcome, this}, {CBlind::kSlotMenuMusic, g_pCityWayEditor}}, 1.0f,
                              7.0f, 0.1f);
}

void CWelcomeScreen::UpdateWindowButtons(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) {
        // The form's own update runs them while the menu is shown.
        for (auto* button : {m_bCloseWin, m_bFullScrWin, m_bMinimizeWin}) {
            if (!button) continue;
            if (!button->GetVisible()) button->SetVisible(1);
            button->Update(dt, cursor);
        }
    }
    if (qelgame::IsClicked(m_bMinimizeWin) && m_core && m_core->GetWindow()) m_core->GetWindow()->Minimize();
    if (qelgame::IsClicked(m_bCloseWin)) {
        // Over the menu the close button quits; over play it opens the escape menu.
        if (GetVisible()) {
            QuitFromMenu();
        } else {
            IGameFlow::Current().RequestState(GS_ESC, GS_WORLD);
        }
    }
}

void CWelcomeScreen::RenderTopObjects()
{
    for (auto* button : {m_bCloseWin, m_bFullScrWin, m_bMinimizeWin})
        if (button) button->Render();
}
