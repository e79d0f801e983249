// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowButtons.h"

#include "qelgame/GUIForm.h"

// Any of the three may be missing from the layout and left null; every method here skips null
// buttons.
void CWindowButtons::AttachLayout(const qelgame::CGUIForm& form)
{
    m_close = form.GetChild(L"BCloseWin");
    m_fullScreen = form.GetChild(L"BFullScrWin");
    m_minimize = form.GetChild(L"BMinimizeWin");
}

// Only drops the pointers and deletes nothing; AttachLayout must run again before the buttons
// work.
void CWindowButtons::Forget() { m_close = m_fullScreen = m_minimize = nullptr; }

void CWindowButtons::KeepLoaded(int flags)
{
    // The flags pass straight to each button's Load.
    for (auto* button : {m_close, m_fullScreen, m_minimize})
        if (button) button->Load(flags);
}

void CWindowButtons::UpdateOffMenu(float dt, qelgame::CMouseCursor* cursor)
{
    for (auto* button : {m_close, m_fullScreen, m_minimize}) {
        if (!button) continue;
        // A button hidden elsewhere is shown again each frame before it updates.
        if (!button->GetVisible()) button->SetVisible(1);
        button->Update(dt, cursor);
    }
}

void CWindowButtons::Render()
{
    for (auto* button : {m_close, m_fullScreen, m_minimize})
        if (button) button->Render();
}
