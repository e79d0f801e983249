// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the application: engine services, game.ini [Video], display
// mode, text manager, window, render, input, sound and video.
#include "AppConfig.h"
#include "AppWindowEvents.h"
#include "CommandLine.h"
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "LoadProgress.h"
#include "Logo.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelvideo/VideoPlayer.h"

bool CGameApp::Init(const wchar_t* iniName) {
    qelcore::LogInfo(L"Init. Beg");
    m_window = m_core->GetWindow();
    m_input = m_core->GetInput();
    m_render = m_core->GetRender();
    m_sound = m_core->GetSound();
    m_text = m_core->GetTextManager();
    m_files = m_core->GetFileSystem();
    m_video = m_core->GetVideoPlayer();

    if (!g_AppConfig.InsertPaths(m_files)) {
        qelcore::LogError(L"Init FileSystem from ConfigApp.");
        return false;
    }

    g_IniName = iniName ? iniName : L"";
    qelcore::LogInfo(L"Read info for ini. Beg");
    std::wstring ini = GetIniPath();
    // A hand-edited value out of its range is the default (with a warning).
    g_DevParams.Antialising = IniReadSetting(ini, L"Video", L"Antialising", 0, 0, 16);
    g_DevParams.FullScreen = IniReadSetting(ini, L"Video", L"FullScreen", 1, 0, 1);
    g_DevParams.Width = IniReadSetting(ini, L"Video", L"Width", 1024, 640, 16384);
    g_DevParams.Height = IniReadSetting(ini, L"Video", L"Height", 768, 480, 16384);
    g_DevParams.RefreshRate = IniReadSetting(ini, L"Video", L"RefreshRate", 85, 1, 1000);
    g_DevParams.Wide = IniReadSetting(ini, L"Video", L"Wide", 0, 0, 1);
    g_DevParams.first = 1;
    g_DevParams.BackBufferFormat = 22;
    g_DevParams.ninth = 0;
    g_CommandLine.Apply(g_DevParams);
    qelcore::LogInfo(L"Read info for ini. OK.");

    qelcore::SFindModeParams find;
    find.PushFormat(22);
    find.format = 22;
    find.colorDepth = 32;
    find.minWidth = 800;
    find.minHeight = 600;
    find.fullScreen = g_DevParams.FullScreen;
    find.flagA = 1;
    find.flagB = 1;
    if (!m_render || m_render->FindMode(find, g_DisplayModes) < 0) {
        qelcore::LogError(L"Find mode.");
        return false;
    }
    qelcore::LogInfo(L"FindMode. OK.");

    if (!ChooseDisplayMode()) return false;
    qelcore::LogInfo(L"FindBestMode. OK.");

    // The files of the start before the game's load (texts, fonts, render
    // settings, the logo, the loading screen) in one load of the file system:
    // each folder listed once, each file looked up and read once, and no look
    // in every search folder for a name its folder's listing rules out. The
    // pictures shown before the game's load are decoded at once all the same.
    qelfile::CFileSystem::CLoadScope startFiles(m_files);
    if (!InitTextManager() || !InitWindow() || !InitRender() || !InitInput() || !InitSound() || !InitVideo())
        return false;
    qelcore::LogInfo(L"Init all global. OK.");

    m_render->SetZEnable(false);
    // Without its logos start-up goes on; the loading screen then starts at once.
    CLogo* logo = new CLogo(g_AppConfig.TimePlus, g_AppConfig.TimeVisible, g_AppConfig.TimeMinus, g_AppConfig.Skip);
    if (!logo->Load(L"DataLoc\\Logo", m_render, m_input)) {
        delete logo;
        logo = nullptr;
    }
    qelcore::LogInfo(L"Init. OK.");

    delete g_pLoadProgress;
    g_pLoadProgress = new CLoadProgress();
    if (!g_pLoadProgress->Init(m_core)) {
        delete logo;
        qelcore::LogError(L"Init load progress");
        return false;
    }
    g_pLoadProgress->SetLogo(logo);
    qelcore::LogInfo(L"Init Load Progress. OK.");
    g_DeviceRequest = 0;
    return true;
}

bool CGameApp::InitTextManager() {
    if (!m_text) return true;
    m_text->Release();
    if (!g_AppConfig.LoadText(m_text)) {
        qelcore::LogError(L"Init TextManager from ConfigApp");
        return false;
    }
    return true;
}

bool CGameApp::InitWindow() {
    std::wstring title;
    if (m_text) title = m_text->GetText(L"window_app_name");
    if (title.empty()) title = g_WindowTitle;
    // The single-instance lock was taken by the entry before the logs opened,
    // so a second start never reaches this point (see EntryPoint.cpp).
    if (!m_window) {
        qelcore::LogError(L"Init window.");
        return false;
    }
    m_window->UpdateSizeDesktop();
    if (m_window->Init(title, title, 101, g_DevParams.Width, g_DevParams.Height, g_DevParams.FullScreen,
                       m_windowEvents.get(), nullptr) < 0) {
        qelcore::LogError(L"Init window.");
        return false;
    }
    qelcore::ShowCursor(false);
    qelcore::LogInfo(L"Init window [OK].");
    // The mode in force (game.ini or the command line), for reports from players.
    qelcore::LogInfo(qelcore::FormatWide(L"Mode %i x %i, %s.", g_DevParams.Width, g_DevParams.Height,
                                         g_DevParams.FullScreen ? L"full screen" : L"window"));
    return true;
}

bool CGameApp::InitRender() {
    if (!m_render || m_render->Init(m_window->GetHWnd(), g_DevParams) < 0) {
        qelcore::LogError(L"Init render.");
        return false;
    }
    SaveConfig();
    m_render->GetVertexBufferManager()->SetSaveDirectory(g_UserFolder);
    m_render->GetTextureManager()->SetSaveDirectory(g_UserFolder);
    if (m_render->GetRenderSetingsManager()->LoadSetingsFromXml(L"BaseSetings.xml", 1) < 0) {
        qelcore::LogError(L"Init render setings.");
        return false;
    }
    qelgame::CalculateInterfaceKoef(m_core);
    if (!g_AppConfig.InitRenderSettings(m_render)) {
        qelcore::LogError(L"Init RenderSystem from ConfigApp");
        return false;
    }
    m_render->AddInfoBuffer(0, 322, 1, 1048576);
    m_render->AddInfoBuffer(0, 258, 1, 262160);
    m_render->AddInfoBuffer(0, 18, 1, 1048576);
    m_render->AddInfoBuffer(0, 256, 1, 640000);
    // The widescreen bars are optional: without them start-up goes on.
    g_pWideBack = new qelgame::CStaticObject3D(m_core);
    if (g_pWideBack->LoadModel(L"widescreen_blacklines.qelm", L"widescreen_blacklines", 15, 0) > 0) {
        g_pWideBack->Load(2);
        g_pWideBack->SetPosition(0.0f, 490.0f, 0.0f);
    } else {
        qelcore::LogError(L"Load Wide Back model.");
        delete g_pWideBack;
        g_pWideBack = nullptr;
    }
    qelcore::LogInfo(L"Init render [OK].");
    return true;
}

bool CGameApp::InitInput() {
    if (!m_input || m_input->Init(m_window->GetHWnd()) < 0) {
        qelcore::LogError(L"Init input.");
        return false;
    }
    if (m_input->Acquire() < 0) {
        qelcore::LogError(L"Acquire input.");
        return false;
    }
    qelcore::LogInfo(L"Init input [OK].");
    return true;
}

bool CGameApp::InitSound() {
    // Muted, no device is opened; like a failed device this leaves a silent
    // sound system that accepts every call.
    if (g_CommandLine.Mute()) qelcore::LogInfo(L"Sound off (--mute).");
    else if (!m_sound || m_sound->Init(4) < 0) qelcore::LogWarning(L"no sound device: the game runs silent");
    if (m_sound)
        for (int channel = 0; channel < 4; ++channel) m_sound->SetVolume(channel, 1.0f);
    qelcore::LogInfo(L"Init sound [OK].");
    return true;
}

bool CGameApp::InitVideo() {
    if (m_video) m_video->Init(m_core->GetCore() ? m_core->GetCore()->GetSound() : nullptr);
    qelcore::LogInfo(L"Init video [OK].");
    return true;
}

bool CGameApp::InitGame() {
    if (m_input) m_input->Update();
    if (!m_game) m_game = new CGame();
    if (!m_game->Init(m_core)) {
        qelcore::LogError(L"Init game.");
        return false;
    }
    qelcore::LogInfo(L"Game init [OK].");
    m_timer.ZeroTimer();
    return true;
}
