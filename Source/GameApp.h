// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: brings the engine services up, runs the frame
// loop, pauses and resumes with the window (its events go to the owned
// CAppWindowEvents), and releases everything in order. One instance, reached
// through g_pApp.
#include <memory>
#include <string>
#include <vector>

#include "qelcore/Log.h"
#include "qelcore/Timer.h"
#include "qelcore/Types.h"

namespace qelcore { class CWindowSystem; class CInputSystem; class CRenderSystem; class CSingleInstance; }
namespace qelfile { class CFileSystem; }
namespace qelvideo { class CVideoPlayer; }
namespace qelgame { class CGameCore; class CGameSoundSystem; class CTextManager; class CStaticObject3D; }
class CGame;
class CAppWindowEvents;

class CGameApp {
public:
    CGameApp();
    ~CGameApp();
    CGameApp(const CGameApp&) = delete;
    CGameApp& operator=(const CGameApp&) = delete;

    bool Init(const wchar_t* iniName);
    bool InitGame();
    void Run();
    bool Update(float dt);
    bool Render(float dt);
    bool IsActive() const { return m_active && !m_minimized; }
    // The window's focus and minimized state; each change pauses or resumes.
    void SetFocused(bool focused);
    void SetMinimized(bool minimized);
    void UpdateActivity();
    bool Suspend();
    bool Resume();
    void SaveConfig();
    bool FindBestMode();

    bool InitTextManager();
    bool InitWindow();
    bool InitRender();
    bool InitInput();
    bool InitSound();
    bool InitVideo();

    void ReleaseGame();
    void Release();
    void ReleaseNoWindow();

    // Carries out g_DeviceRequest between two frames; false ends the loop.
    bool ServeDeviceRequest();

    // True when the game's load failed and Run ended before its loop.
    bool LoadFailed() const { return m_loadFailed; }
    // Ends the test hooks at exit: 0, or the failing exit code (3) when the
    // input script failed or a screenshot asked for was never taken.
    int FinishTestHooks();

    CGame* GetGame() const { return m_game; }
    qelgame::CGameCore* GetCore() const { return m_core; }
    qelcore::CWindowSystem* GetWindow() const { return m_window; }
    qelcore::CRenderSystem* GetRender() const { return m_render; }

private:
    bool ChooseDisplayMode();       // FindBestMode with the 800 x 600 fallback
    void PollRaiseRequest();

    qelcore::CTimer m_timer;
    std::unique_ptr<CAppWindowEvents> m_windowEvents;
    qelgame::CGameCore* m_core = nullptr;
    qelcore::CWindowSystem* m_window = nullptr;
    qelcore::CInputSystem* m_input = nullptr;
    qelcore::CRenderSystem* m_render = nullptr;
    qelgame::CGameSoundSystem* m_sound = nullptr;
    qelgame::CTextManager* m_text = nullptr;
    qelfile::CFileSystem* m_files = nullptr;
    qelvideo::CVideoPlayer* m_video = nullptr;
    CGame* m_game = nullptr;
    int m_active = 1;
    int m_minimized = 0;
    int m_applied = 1;
    bool m_loadFailed = false;
};

// A long frame counts as kMaxFrameTime seconds; shorter ones pass unchanged.
constexpr float kMaxFrameTime = 0.05f;
float ClampFrameTime(float dt);

// The first mode of that width and height with a refresh-rate list: its index,
// and the configured rate replaced by the list's last when the list lacks it.
bool FindBestModeIn(const std::vector<qelcore::SDisplayModeI>& modes, qelcore::SDevInitParams& params, int& index);

extern CGameApp* g_pApp;
extern int g_Starting;
extern int g_CloseSent;
extern int g_QuitRequest;
extern int g_DeviceRequest;   // 1 new mode, 2 widescreen switch, 3 revert
extern int g_DeviceResult;    // 1 the new mode failed, 2 the revert is done
extern qelcore::SDevInitParams g_DevParams;
extern qelcore::SDevInitParams g_NewDevParams;
extern int g_ModeIndex;
extern std::vector<qelcore::SDisplayModeI> g_DisplayModes;
extern qelgame::CStaticObject3D* g_pWideBack;   // the widescreen bars; null when they did not load
extern std::wstring g_WorkFolder;
extern std::wstring g_UserFolder;
extern std::wstring g_WindowTitle;
extern std::wstring g_IniName;
// The single-instance lock of this run (null when none); the loop polls it.
extern qelcore::CSingleInstance* g_pSingleInstance;

// Back to the state before the entry ran (the entry can run again in one process).
void ResetAppGlobals();
