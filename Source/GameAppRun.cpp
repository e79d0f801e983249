// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop, the frame itself, and the device requests between frames.
#include <chrono>
#include <thread>

#include "CommandLine.h"
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StopSignal.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelvideo/VideoPlayer.h"

namespace {
// The result of PeekMessageWindow that means the window is closing; Run checks for it after the
// load and after every pass of the loop.
constexpr int kWindowClosing = 3;
}

void CGameApp::Run() {
    if (m_game && !m_game->Load()) {
        m_loadFailed = true;
        qelcore::LogError(L"Start game.");
        return;
    }
    qelcore::LogInfo(L"Start game [OK].");
    // A close that started during the load skips the loop entirely.
    if (m_window && m_window->PeekMessageWindow() == kWindowClosing) {
        m_timer.ZeroTimer();
        return;
    }
    while (true) {
        PollRaiseRequest();
        if (IsActive()) {
            // A stall of 0.3 s is stepped as 0.05 s; a 0.016 s frame passes unchanged.
            float dt = ClampFrameTime(m_timer.GetElapsedTime());
            if (m_input) m_input->Update();
            if (m_video) m_video->Update(dt);
            if (m_sound) m_sound->Update(dt);
            if (!Update(dt)) break;
            // Cleared after Update, so a result set by ServeDeviceRequest at the end of one pass
            // is seen by exactly one Update, in the next pass.
            g_DeviceResult = 0;
            // No frame is drawn while a device request waits; the request is served right after,
            // in the same pass.
            if (g_DeviceRequest == 0 && !Render(dt)) break;
            if (!ServeDeviceRequest()) break;
        } else if (qelcore::StopSignalPending()) {
            // Paused or minimised: a stop signal still ends the game through the normal quit.
            if (!Update(0.0f)) break;
        } else {
            // Zeroed while paused so the first active frame does not count the pause as elapsed
            // time.
            m_timer.ZeroTimer();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (m_window && m_window->PeekMessageWindow() == kWindowClosing) {
            // The window is already going; its destruction released everything.
            m_timer.ZeroTimer();
            return;
        }
    }
    // The loop's own close: the window closes, and its destruction releases
    // the game and the services.
    if (g_CloseSent == 0) {
        // The flag makes the window's destruction happen once; the cursor hidden by InitWindow is
        // shown again.
        g_CloseSent = 1;
        if (m_window) m_window->DestroyWnd();
        qelcore::ShowCursor(true);
    }
}

// Requests 1 and 3 rebuild the window and render with g_NewDevParams. A new mode the render
// rejects sets g_DeviceResult to 1 and play goes on; a rejected revert ends the loop, and a revert
// that works sets 2.
bool CGameApp::ServeDeviceRequest() {
    if (g_DeviceRequest == 1 || g_DeviceRequest == 3) {
        const bool revert = g_DeviceRequest == 3;
        if (m_render->ReleaseAndSave() < 0) {
            qelcore::LogError(L"mRenderSys Release and Save.");
            return false;
        }
        if (m_window->ReInit(g_NewDevParams.Width, g_NewDevParams.Height, g_NewDevParams.FullScreen, nullptr) < 0) {
            qelcore::LogError(L"mWindowSys ReInit.");
            return false;
        }
        if (m_render->ReInit(m_window->GetHWnd(), g_NewDevParams) < 0) {
            if (revert) {
                qelcore::LogError(L"mRenderSys re ReInit.");
                return false;
            }
            qelcore::LogError(L"mRenderSys ReInit.");
            g_DeviceResult = 1;
        } else {
            qelgame::CalculateInterfaceKoef(m_core);
            if (revert) g_DeviceResult = 2;
            else g_CommandLine.PlayerChoseMode();
        }
        g_DeviceRequest = 0;
    } else if (g_DeviceRequest == 2) {
        // Cleared before ReWide, so a failed switch is not tried again on the next pass; the new
        // Wide value reaches game.ini only when ReWide succeeds.
        g_DeviceRequest = 0;
        if (m_render->ReWide(g_NewDevParams) >= 0)
            IniWriteInt(GetIniPath(), L"Video", L"Wide", g_NewDevParams.Wide);
        else
            SaveConfig();
    }
    return true;
}

void CGameApp::PollRaiseRequest() {
    if (!g_pSingleInstance || !g_pSingleInstance->ConsumeRaiseRequest()) return;
    if (m_window) m_window->RaiseAndRestore();
    qelcore::LogInfo(L"Raise window: a second start asked for it.");
}

bool CGameApp::Update(float dt) {
    if (!m_game) return true;
    // False ends the loop in Run; the log level only tells a quit from a failure.
    if (!m_game->Update(dt)) {
        // The quit state ends the game by design (the same row, not an error); anything else is a failure.
        if (g_GameState == GS_QUIT || g_NextState == GS_QUIT) qelcore::LogInfo(L"Update game.");
        else qelcore::LogError(L"Update game.");
        return false;
    }
    return true;
}

bool CGameApp::Render(float dt) {
    (void)dt;
    // A lost or failing device skips the frame but keeps the loop running; only the game's own
    // Render failure ends it.
    if (!m_render || m_render->TestCooperativeLevel() < 0) return true;
    if (m_render->Clear() < 0) return true;
    if (m_render->Begin() < 0) return true;
    if (m_game) {
        if (!m_game->Render()) {
            qelcore::LogError(L"Render game.");
            return false;
        }
        // The widescreen bars are drawn last, over the game's frame, with Z turned off.
        m_render->SetZEnable(false);
        if (g_pWideBack) g_pWideBack->Render();
    }
    m_render->End();
    return true;
}
