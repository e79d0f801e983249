// SPDX-License-Identifier: GPL-3.0-or-later
// The window procedure and the pause / resume it drives.
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelvideo/VideoPlayer.h"

#define SHELL_SOURCE L"Source\\GameApp"

using namespace qelcore;

// Records whether the window is minimized or active, then lets UpdateActivity turn a change into
// Suspend or Resume. Every message reaches DefWindowProcW except the WM_CLOSE cases that return 0,
// which keep the default handler from destroying the window.
LRESULT CGameApp::WindowProc(HWND hwnd, uint32_t msg, WPARAM wParam, LPARAM lParam) {
    CGameApp* app = g_pApp;
    if (app) {
        switch (msg) {
        case WM_DESTROY:
            app->ReleaseNoWindow();
            break;
        case WM_SIZE:
            // Any size message other than SIZE_MINIMIZED clears the minimized flag, so a restore
            // or maximize makes the app active again.
            app->m_minimized = wParam == SIZE_MINIMIZED ? 1 : 0;
            app->UpdateActivity();
            break;
        case WM_CLOSE:
            // A close during start-up is swallowed.
            if (g_Starting) return 0;
            if (g_CloseSent == 0) {
                // The player asked to close: the game decides (exit menu).
                g_QuitRequest = 1;
                return 0;
            }
            break;
        case WM_SETTINGCHANGE:
            // Desktop size is re-read only while inactive.
            if (!app->IsActive()) {
                if (app->m_window) app->m_window->UpdateSizeDesktop();
                if (app->m_render) app->m_render->UpdateSizeDesktop();
            }
            break;
        case WM_ACTIVATEAPP:
            app->m_active = wParam != 0 ? 1 : 0;
            app->UpdateActivity();
            break;
        case WM_NCPAINT:
            // While inactive, not starting and not closing, a frame is drawn with zero elapsed
            // time when the frame is repainted.
            if (g_Starting == 0 && !app->IsActive() && g_CloseSent == 0) app->Render(0.0f);
            break;
        // Menu and size/move loops count as inactive, so the game pauses for their length and
        // resumes when they end.
        case WM_ENTERMENULOOP:
        case WM_ENTERSIZEMOVE:
            app->m_active = 0;
            app->UpdateActivity();
            break;
        case WM_EXITMENULOOP:
        case WM_EXITSIZEMOVE:
            app->m_active = 1;
            app->UpdateActivity();
            break;
        default:
            break;
        }
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Input state is cleared on every call, even when nothing changed. m_applied holds the last state
// acted on, so repeated messages with the same state never suspend or resume twice. During
// start-up the state is recorded but neither Suspend nor Resume runs.
void CGameApp::UpdateActivity() {
    int state = IsActive() ? 1 : 0;
    if (m_input) m_input->ClearAllState();
    if (state == m_applied) return;
    m_applied = state;
    if (g_Starting) return;
    if (state == 0) Suspend();
    else Resume();
}

bool CGameApp::Suspend() {
    if (m_input) m_input->ClearAllState();
    if (m_sound) m_sound->PauseAll();
    if (m_video) m_video->Frozen();
    return true;
}

bool CGameApp::Resume() {
    if (m_sound) m_sound->ResumeAll();
    if (m_video) m_video->UnFrozen();
    if (m_render) {
        // A negative or out-of-range g_ModeIndex skips the full-screen check.
        const bool haveMode = g_ModeIndex >= 0 && g_ModeIndex < static_cast<int>(g_DisplayModes.size());
        if (haveMode && m_window && g_DevParams.FullScreen == 0) {
            const auto& mode = g_DisplayModes[g_ModeIndex];
            // A window whose chosen mode fills the screen is switched back to full screen. The
            // renderer is released first, the window is rebuilt, and then the renderer is rebuilt
            // on the new HWND. The interface scale is recalculated and the choice is saved.
            if (m_window->IsModeFullScreen(mode.width, mode.height)) {
                g_DevParams.FullScreen = 1;
                if (m_render->ReleaseAndSave() < 0) {
                    SHELL_ERROR(L"Pause. mRenderSys Release and Save.");
                    return false;
                }
                if (m_window->ReInit(g_DevParams.Width, g_DevParams.Height, g_DevParams.FullScreen, nullptr) < 0) {
                    SHELL_ERROR(L"Pause. mWindowSys ReInit.");
                    return false;
                }
                // A renderer re-init failure is only logged, and Resume goes on.
                if (m_render->ReInit(m_window->GetHWnd(), g_DevParams) < 0) SHELL_ERROR(L"Pause. mRenderSys ReInit.");
                qelgame::CalculateInterfaceKoef(m_core);
                IniWriteInt(GetIniPath(), L"Video", L"FullScreen", 1);
            }
        }
        if (g_DevParams.Wide == 1) {
            // If ReWide succeeds but the renderer is not in wide mode, Wide drops to 0. Either way
            // the current value is written to the ini.
            if (m_render->ReWide(g_DevParams) >= 0 && !m_render->IsWideMode()) g_DevParams.Wide = 0;
            IniWriteInt(GetIniPath(), L"Video", L"Wide", g_DevParams.Wide);
        }
    }
    if (m_input) {
        m_input->ClearAllState();
        m_input->Update();
    }
    if (m_game) m_game->ReplaceForWidescreen();
    return true;
}
