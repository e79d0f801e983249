// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppWindowEvents.h"

#include "GameApp.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"

void CAppWindowEvents::OnActivate(bool active) {
    m_app.SetFocused(active);
}

void CAppWindowEvents::OnMinimized() {
    m_app.SetMinimized(true);
}

void CAppWindowEvents::OnRestored(int /*width*/, int /*height*/) {
    m_app.SetMinimized(false);
}

// While g_Starting is set a close is refused outright; until g_CloseSent becomes nonzero the
// request only raises g_QuitRequest and is still refused, so the window closes only after
// g_CloseSent is set.
bool CAppWindowEvents::OnCloseRequested() {
    if (g_Starting) return false;
    if (g_CloseSent == 0) {
        // The player asked to close: the game decides (exit menu).
        g_QuitRequest = 1;
        return false;
    }
    return true;
}

void CAppWindowEvents::OnSettingsChanged() {
    // Desktop sizes are refreshed only while the application is inactive; a missing window or
    // render system is skipped.
    if (m_app.IsActive()) return;
    if (qelcore::CWindowSystem* window = m_app.GetWindow()) window->UpdateSizeDesktop();
    if (qelcore::CRenderSystem* render = m_app.GetRender()) render->UpdateSizeDesktop();
}

void CAppWindowEvents::OnDestroyed() {
    m_app.ReleaseNoWindow();
}

void CAppWindowEvents::OnPaintWhileInactive() {
    // Redraws with a time of 0 only after start-up, while inactive and before a close has been
    // sent.
    if (g_Starting == 0 && !m_app.IsActive() && g_CloseSent == 0) m_app.Render(0.0f);
}
