// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up of the engine services (game.ini [Video],
// display mode, text manager, window, render, input, sound and video), the
// frame loop with the device requests between frames, pausing with the window,
// and the three release paths (after the loop, on the window's destruction,
// and last).
#include "GameApp.h"

#include <chrono>
#include <thread>

#include "AppConfig.h"
#include "AppWindowEvents.h"
#include "CommandLine.h"
#include "Game.h"
#include "GameIni.h"
#include "LoadProgress.h"
#include "Logo.h"
#include "qelcore/InputScriptPlayer.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StopSignal.h"
#include "qelcore/WindowSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelvideo/VideoPlayer.h"

namespace {
// What PeekMessageWindow answers once the window is being closed.
constexpr int kWindowClosing = 3;
} // namespace

CGameApp* g_pApp = nullptr;
// While nonzero, UpdateActivity still records focus and minimise changes in m_applied, but it does
// not call Suspend or Resume.
int g_Starting = 0;
// This is set once Run's own close has destroyed the window, so a later pass through the same
// close does not destroy it again.
int g_CloseSent = 0;
int g_QuitRequest = 0;
// These are the request codes between frames. 1 applies g_NewDevParams, 3 applies it as a revert,
// where a render failure ends the loop, and 2 re-applies only the widescreen setting. While the
// code is nonzero, Run skips that frame's render.
int g_DeviceRequest = 0;
// This is cleared each frame after the game's update. ServeDeviceRequest sets it to 1 when a new
// mode's render re-init failed, or 2 when a revert succeeded, so the game sees the outcome in
// exactly one update.
int g_DeviceResult = 0;
// This is the mode in force, read from [Video] and then overridden by the command line.
// g_NewDevParams holds the mode that a device request asks for.
qelcore::SDevInitParams g_DevParams;
qelcore::SDevInitParams g_NewDevParams;
// This is the index into g_DisplayModes of the mode matched by FindBestModeIn. Resume checks that
// it is in range before using it.
int g_ModeIndex = 0;
std::vector<qelcore::SDisplayModeI> g_DisplayModes;
qelgame::CStaticObject3D* g_pWideBack = nullptr;
std::wstring g_WorkFolder;
std::wstring g_UserFolder;
std::wstring g_WindowTitle;
std::wstring g_IniName;
qelcore::CSingleInstance* g_pSingleInstance = nullptr;

// Returns each of the globals above to its initial value, so the start-up can run again in the
// same process.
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

// The exit code comes from the window's input script. Any screenshot failures replace it with the
// failed-script code. Without a core, the result is 0.
int CGameApp::FinishTestHooks() {
    if (!m_core) return 0;
    int code = m_core->GetWindow() ? m_core->GetWindow()->FinishInputScript() : 0;
    if (m_core->GetRender() && m_core->GetRender()->FinishScreenshots() > 0)
        code = qelcore::CInputScriptPlayer::kFailedExitCode;
    return code;
}

// Caps one long frame, such as after a stall, at kMaxFrameTime, so a single update never takes an
// oversized step. Shorter values pass unchanged.
float ClampFrameTime(float dt) {
    return dt > kMaxFrameTime ? kMaxFrameTime : dt;
}

// Takes the first mode with exactly the wanted width and height and at least one refresh rate. If
// the wanted rate is not listed, the list's last rate replaces it. For example, 1024 x 768 at 85
// against a mode listing {60, 75} leaves RefreshRate at 75 and index at that mode. With no match,
// params and index are left untouched and the result is false.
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

// The game and the core exist from construction on, before Init. The window-events object holds
// this application.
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

// Writes all six [Video] keys together from g_DevParams.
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

// Tries the configured size first. Failing that, it tries 800 x 600 and writes only Width and
// Height, so the next start begins from the size that worked. If neither size matches, start-up
// fails.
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
    // ForSaving keeps command-line overrides of this run out of the file, as in SaveConfig.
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

// Input state is cleared on every call, so keys held across a focus change do not stick. Suspend
// and Resume run only when the applied state actually changes, and not during start-up. m_applied
// still records the change then, so the next real change is measured against it.
void CGameApp::UpdateActivity() {
    int state = IsActive() ? 1 : 0;
    if (m_input) m_input->ClearAllState();
    if (state == m_applied) return;
    m_applied = state;
    if (g_Starting) return;
    if (state == 0) Suspend();
    else Resume();
}

// Pauses the sounds and freezes the video; it never fails.
bool CGameApp::Suspend() {
    if (m_input) m_input->ClearAllState();
    if (m_sound) m_sound->PauseAll();
    if (m_video) m_video->Frozen();
    return true;
}

// After unpausing, a window set up as windowed, whose matching mode IsModeFullScreen reports as
// full screen, is switched to full screen. The steps are render release, window re-init, render
// re-init, and new interface coefficients, and the ini records FullScreen=1. A failed render
// re-init is only logged; the earlier failures end with false.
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
            // If ReWide succeeds but the render is not in wide mode, Wide drops to 0. The
            // resulting value is written either way.
            if (m_render->ReWide(g_DevParams) >= 0 && !m_render->IsWideMode()) g_DevParams.Wide = 0;
            IniWriteInt(GetIniPath(), L"Video", L"Wide", g_DevParams.Wide);
        }
    }
    if (m_input) {
        // Clearing then polling gives the first frame after a resume fresh input.
        m_input->ClearAllState();
        m_input->Update();
    }
    if (m_game) m_game->ReplaceForWidescreen();
    return true;
}

// The order is required: service pointers from the core, search paths, then [Video] with
// command-line overrides. Next come the mode list and mode choice, then the services. The window
// needs the text manager's title, render and input need the window handle, and video takes the
// core's sound. The logo and loading screen come last.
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

    // This must be set before the reads below. SaveConfig writes nothing while it is empty.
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
    // Applied after the ini reads, so the command line wins for this run.
    g_CommandLine.Apply(g_DevParams);
    qelcore::LogInfo(L"Read info for ini. OK.");

    // Search limits: 32-bit colour, at least 800 x 600, and the configured full-screen flag.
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
    // Short-circuits: the first service that fails stops the rest, having logged its own error.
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

    // Any loading screen from an earlier Init is replaced.
    delete g_pLoadProgress;
    g_pLoadProgress = new CLoadProgress();
    if (!g_pLoadProgress->Init(m_core)) {
        delete logo;
        qelcore::LogError(L"Init load progress");
        return false;
    }
    // From here on, the loading screen holds the logo. Before this, a failed loading-screen init
    // deletes it here.
    g_pLoadProgress->SetLogo(logo);
    qelcore::LogInfo(L"Init Load Progress. OK.");
    // A stale request must not act on the first frame.
    g_DeviceRequest = 0;
    return true;
}

bool CGameApp::InitTextManager() {
    // Without a text manager, start-up goes on. The window title then falls back to g_WindowTitle.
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
    // The window gets the configured size and mode, and its messages go to the application's
    // window-events object.
    if (m_window->Init(title, title, 101, g_DevParams.Width, g_DevParams.Height, g_DevParams.FullScreen,
                       m_windowEvents.get(), nullptr) < 0) {
        qelcore::LogError(L"Init window.");
        return false;
    }
    // The system cursor stays hidden until Run's own close shows it again.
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
    // Writes [Video] as now in force, for example with the refresh rate FindBestModeIn
    // substituted, minus the command-line overrides.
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
    // A load result above zero counts as success.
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

// Always true: with or without a device, start-up continues.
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
    // With no inner core, the video player gets a null sound system.
    if (m_video) m_video->Init(m_core->GetCore() ? m_core->GetCore()->GetSound() : nullptr);
    qelcore::LogInfo(L"Init video [OK].");
    return true;
}

// A game deleted by a release is created again here. The timer is zeroed so the first frame's time
// excludes the init.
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

// A failed load sets m_loadFailed and returns without closing the window.
void CGameApp::Run() {
    if (m_game && !m_game->Load()) {
        m_loadFailed = true;
        qelcore::LogError(L"Start game.");
        return;
    }
    qelcore::LogInfo(L"Start game [OK].");
    // If the window closed during the load, its destruction already released everything.
    if (m_window && m_window->PeekMessageWindow() == kWindowClosing) {
        m_timer.ZeroTimer();
        return;
    }
    // Each active frame runs in this order: raise requests, a clamped dt, and input, video and
    // sound updates. Then come the game update (false ends the loop), the render when no device
    // request is pending, and the request itself.
    while (true) {
        PollRaiseRequest();
        if (IsActive()) {
            float dt = ClampFrameTime(m_timer.GetElapsedTime());
            if (m_input) m_input->Update();
            if (m_video) m_video->Update(dt);
            if (m_sound) m_sound->Update(dt);
            if (!Update(dt)) break;
            // Cleared after the game's update, so the result that ServeDeviceRequest set at the
            // end of the previous frame was seen exactly once.
            g_DeviceResult = 0;
            if (g_DeviceRequest == 0 && !Render(dt)) break;
            if (!ServeDeviceRequest()) break;
        } else if (qelcore::StopSignalPending()) {
            // Paused or minimised: a stop signal still ends the game through the normal quit.
            if (!Update(0.0f)) break;
        } else {
            // Zeroing while paused keeps the resume frame from getting the whole pause as its dt.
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
        g_CloseSent = 1;
        if (m_window) m_window->DestroyWnd();
        qelcore::ShowCursor(true);
    }
}

// Requests 1 and 3 release the render, re-init the window, then re-init the render with
// g_NewDevParams. A release or window failure ends the loop. A render failure ends it for 3, but
// for 1 it is reported to the game as result 1. A successful 1 tells the command line the player
// chose the mode, and a successful 3 reports result 2.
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
        // Cleared whether or not the render re-init succeeded, so the request runs once.
        g_DeviceRequest = 0;
    } else if (g_DeviceRequest == 2) {
        g_DeviceRequest = 0;
        // If ReWide fails, the whole [Video] section is written from g_DevParams instead of the
        // single Wide key.
        if (m_render->ReWide(g_NewDevParams) >= 0)
            IniWriteInt(GetIniPath(), L"Video", L"Wide", g_NewDevParams.Wide);
        else
            SaveConfig();
    }
    return true;
}

// Runs once per loop pass, active or paused, so a second start can bring back a minimised window.
void CGameApp::PollRaiseRequest() {
    if (!g_pSingleInstance || !g_pSingleInstance->ConsumeRaiseRequest()) return;
    if (m_window) m_window->RaiseAndRestore();
    qelcore::LogInfo(L"Raise window: a second start asked for it.");
}

bool CGameApp::Update(float dt) {
    // Without a game, the loop keeps running.
    if (!m_game) return true;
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
    // A lost device or a failed Clear or Begin skips only this frame; just a failed game render
    // ends the loop.
    if (!m_render || m_render->TestCooperativeLevel() < 0) return true;
    if (m_render->Clear() < 0) return true;
    if (m_render->Begin() < 0) return true;
    if (m_game) {
        if (!m_game->Render()) {
            qelcore::LogError(L"Render game.");
            return false;
        }
        // The widescreen bars are drawn last, with depth testing off, over the game.
        m_render->SetZEnable(false);
        if (g_pWideBack) g_pWideBack->Render();
    }
    m_render->End();
    return true;
}

// Saves the game's settings; the game object itself stays for the later release.
void CGameApp::ReleaseGame() {
    if (!m_game) return;
    qelcore::LogInfo(L"Game Release Beg.");
    if (!m_game->SaveSettings()) qelcore::LogError(L"Delete game.");
    qelcore::LogInfo(L"Game Release OK.");
}

void CGameApp::ReleaseNoWindow() {
    qelcore::LogInfo(L"Release No Window Beg.");
    // Does nothing until the window reports it is being deleted. Then it saves and deletes the
    // game, drops the bars, and writes the config. After that it releases input, the loading
    // screen, render, sound, the window, text and files, in that order.
    if (!m_window || !m_window->IsDelete()) return;
    // Destroyed from inside a loading step: the game's load and the loading
    // screen are still on the stack, so they are deleted by the last release.
    const bool loading = CLoadProgress::InStep();
    if (m_game && !m_game->SaveSettings()) qelcore::LogError(L"Delete game.");
    if (!loading) {
        delete m_game;
        m_game = nullptr;
    }
    qelcore::LogInfo(L"Game Release OK.");
    delete g_pWideBack;
    g_pWideBack = nullptr;
    SaveConfig();
    qelcore::LogInfo(L"SetConfig OK.");
    if (m_input) m_input->UnAcquire();
    if (!loading) {
        delete g_pLoadProgress;
        g_pLoadProgress = nullptr;
    }
    qelcore::LogInfo(L"LoadProgress Release OK.");
    if (m_input) m_input->Release();
    m_input = nullptr;
    // The buffer report is logged before the render system is released.
    if (m_render) m_render->AddLogInfoForBuffers();
    qelcore::LogInfo(L"InputSys Release OK.");
    if (m_render) m_render->Release();
    m_render = nullptr;
    qelcore::LogInfo(L"RenderSys Release OK.");
    if (m_sound) m_sound->Release();
    m_sound = nullptr;
    qelcore::LogInfo(L"SoundSys Release OK.");
    m_window->DestroyWnd();
    qelcore::LogInfo(L"WindowSys Release OK.");
    if (m_text) m_text->Release();
    m_text = nullptr;
    qelcore::LogInfo(L"TextManager Release OK.");
    if (m_files) m_files->Release();
    m_files = nullptr;
    qelcore::LogInfo(L"FileSystem Release OK.");
}

// The last release. It deletes whatever the earlier paths left: the game, the loading screen and
// the bars. It writes the config again. The service pointers are only cleared here, and deleting
// the core follows.
void CGameApp::Release() {
    qelcore::LogInfo(L"App Release Beg.");
    delete m_game;
    m_game = nullptr;
    qelcore::LogInfo(L"Game Release OK.");
    SaveConfig();
    qelcore::LogInfo(L"SetConfig OK.");
    if (m_input) m_input->UnAcquire();
    if (g_pLoadProgress) {
        delete g_pLoadProgress;
        g_pLoadProgress = nullptr;
        qelcore::LogInfo(L"LoadProgress Release OK.");
    }
    if (g_pWideBack) {
        delete g_pWideBack;
        g_pWideBack = nullptr;
        qelcore::LogInfo(L"WideBack Release OK.");
    }
    if (m_render) {
        m_render->AddLogInfoForBuffers();
        qelcore::LogInfo(L"AddLogInfoForBuffers OK.");
    }
    m_window = nullptr;
    m_input = nullptr;
    m_render = nullptr;
    m_sound = nullptr;
    m_text = nullptr;
    m_files = nullptr;
    m_video = nullptr;
    delete m_core;
    m_core = nullptr;
    qelcore::LogInfo(L"GameCore Release OK.");
}
