// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameApp.h"

#include "AppWindowEvents.h"
#include "CommandLine.h"
#include "Game.h"
#include "GameIni.h"
#include "qelcore/InputScriptPlayer.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelvideo/VideoPlayer.h"

CGameApp* g_pApp = nullptr;
int g_Starting = 0;
int g_CloseSent = 0;
int g_QuitRequest = 0;
int g_DeviceRequest = 0;
int g_DeviceResult = 0;
qelcore::SDevInitParams g_DevParams;
qelcore::SDevInitParams g_NewDevParams;
int g_ModeIndex = 0;
std::vector<qelcore::SDisplayModeI> g_DisplayModes;
qelgame::CStaticObject3D* g_pWideBack = nullptr;
std::wstring g_WorkFolder;
std::wstring g_UserFolder;
std::wstring g_WindowTitle;
std::wstring g_IniName;
qelcore::CSingleInstance* g_pSingleInstance = nullptr;

void ResetAppGlobals() {
    g_pApp = nullptr;
    g_Starting = 0;
    g_CloseSent = 0;
    g_QuitRequest = 0;
    g_DeviceRequest = 0;
    g_DeviceResult = 0;
    g_DevParams = {};
    g_NewDevParams = {};
    g_ModeIndex = 0;
    g_DisplayModes.clear();
    g_pWideBack = nullptr;
    g_WorkFolder.clear();
    g_UserFolder.clear();
    g_WindowTitle.clear();
    g_IniName.clear();
    g_pSingleInstance = nullptr;
}

int CGameApp::FinishTestHooks() {
    if (!m_core) return 0;
    int code = m_core->GetWindow() ? m_core->GetWindow()->FinishInputScript() : 0;
    if (m_core->GetRender() && m_core->GetRender()->FinishScreenshots() > 0)
        code = qelcore::CInputScriptPlayer::kFailedExitCode;
    return code;
}

float ClampFrameTime(float dt) {
    return dt > kMaxFrameTime ? kMaxFrameTime : dt;
}

bool FindBestModeIn(const std::vector<qelcore::SDisplayModeI>& modes, qelcore::SDevInitParams& params, int& index) {
    for (size_t i = 0; i < modes.size(); ++i) {
        const auto& mode = modes[i];
        if (mode.width != params.Width || mode.height != params.Height) continue;
        if (mode.refreshRates.empty()) continue;
        bool listed = false;
        for (int rate : mode.refreshRates) listed = listed || rate == params.RefreshRate;
        if (!listed) params.RefreshRate = mode.refreshRates.back();
        index = static_cast<int>(i);
        return true;
    }
    return false;
}

CGameApp::CGameApp() : m_windowEvents(std::make_unique<CAppWindowEvents>(*this)) {
    qelcore::LogInfo(L"GameApp Constructor");
    m_game = new CGame();
    qelcore::LogInfo(L"New Game Ok.");
    m_core = new qelgame::CGameCore();
    qelcore::LogInfo(L"New Core Ok.");
}

CGameApp::~CGameApp() {
    // Normally Release has emptied both already.
    delete m_game;
    delete m_core;
}

void CGameApp::SaveConfig() {
    // Settings that were never read (start-up ended before game.ini) are not
    // written either: defaults must not replace the player's file.
    if (g_IniName.empty()) return;
    // What the command line changed for this run stays out of the file.
    const qelcore::SDevInitParams p = g_CommandLine.ForSaving(g_DevParams);
    IniWriteValues(GetIniPath(), L"Video",
                   {SIniValue::Int(L"Antialising", p.Antialising), SIniValue::Int(L"FullScreen", p.FullScreen),
                    SIniValue::Int(L"Width", p.Width), SIniValue::Int(L"Height", p.Height),
                    SIniValue::Int(L"RefreshRate", p.RefreshRate), SIniValue::Int(L"Wide", p.Wide)});
}

bool CGameApp::FindBestMode() {
    return FindBestModeIn(g_DisplayModes, g_DevParams, g_ModeIndex);
}

bool CGameApp::ChooseDisplayMode() {
    if (FindBestMode()) return true;
    // The message names the default size whatever was configured.
    qelcore::LogError(L"Find best mode 1024 x 768.");
    g_DevParams.Width = 800;
    g_DevParams.Height = 600;
    if (!FindBestMode()) {
        qelcore::LogError(L"Find best mode 800 x 600.");
        return false;
    }
    const qelcore::SDevInitParams saved = g_CommandLine.ForSaving(g_DevParams);
    IniWriteValues(GetIniPath(), L"Video", {SIniValue::Int(L"Width", saved.Width), SIniValue::Int(L"Height", saved.Height)});
    return true;
}

void CGameApp::SetFocused(bool focused) {
    m_active = focused ? 1 : 0;
    UpdateActivity();
}

void CGameApp::SetMinimized(bool minimized) {
    m_minimized = minimized ? 1 : 0;
    UpdateActivity();
}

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
        const bool haveMode = g_ModeIndex >= 0 && g_ModeIndex < static_cast<int>(g_DisplayModes.size());
        if (haveMode && m_window && g_DevParams.FullScreen == 0) {
            const auto& mode = g_DisplayModes[g_ModeIndex];
            if (m_window->IsModeFullScreen(mode.width, mode.height)) {
                g_DevParams.FullScreen = 1;
                if (m_render->ReleaseAndSave() < 0) {
                    qelcore::LogError(L"Pause. mRenderSys Release and Save.");
                    return false;
                }
                if (m_window->ReInit(g_DevParams.Width, g_DevParams.Height, g_DevParams.FullScreen, nullptr) < 0) {
                    qelcore::LogError(L"Pause. mWindowSys ReInit.");
                    return false;
                }
                if (m_render->ReInit(m_window->GetHWnd(), g_DevParams) < 0) qelcore::LogError(L"Pause. mRenderSys ReInit.");
                qelgame::CalculateInterfaceKoef(m_core);
                IniWriteInt(GetIniPath(), L"Video", L"FullScreen", 1);
            }
        }
        if (g_DevParams.Wide == 1) {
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
