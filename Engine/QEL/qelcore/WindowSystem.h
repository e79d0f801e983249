#pragma once
// The window: an SDL window in the real backend, nothing in the headless one.
// PeekMessageWindow pumps pending events, turns window events into window
// messages for the window procedure (docs/engine.md has the table), feeds
// keyboard and mouse events to the input system, and returns 3 once the
// window is closing or gone.
#include <memory>
#include <string>
#include "qelcore/Types.h"

namespace qelcore {

class IWindowBackend;
class CInputSystem;

class CWindowSystem {
public:
    explicit CWindowSystem(std::unique_ptr<IWindowBackend> backend);
    ~CWindowSystem();

    void UpdateSizeDesktop();
    int GetDesktopWidth() const;
    int GetDesktopHeight() const;
    // < 0 on failure; may change fullScreen (a size that needs full screen).
    int Init(const std::wstring& title, const std::wstring& title2, int iconRes, int width, int height,
             int& fullScreen, WNDPROC proc, HWND parent);
    int ReInit(int width, int height, int& fullScreen, HWND parent);
    int PeekMessageWindow();
    bool IsModeFullScreen(int width, int height) const;
    bool IsDelete() const;
    void DestroyWnd();
    HWND GetHWnd() const;
    void Minimize();
    void RaiseAndRestore();
    int GetWidth() const;     // drawable size in pixels
    int GetHeight() const;
    bool IsFullScreen() const;

    void SetInput(CInputSystem* input) { m_input = input; }
    WNDPROC GetWndProc() const { return m_proc; }
    IWindowBackend* GetBackend() { return m_backend.get(); }

    // Asks the loop to close the window from outside (as a desktop session
    // would): the window is destroyed at the next pump.
    void RequestDestroyFromOutside();
    // Frames pumped so far (QEL_MAX_FRAMES counts them).
    long GetPumpCount() const { return m_pumps; }

private:
    std::unique_ptr<IWindowBackend> m_backend;
    CInputSystem* m_input = nullptr;
    WNDPROC m_proc = nullptr;
    long m_pumps = 0;
    bool m_deleted = false;
    bool m_created = false;
    bool m_destroyRequested = false;
};

// Single instance: an exclusive lock on a file in the working folder. A second
// instance notifies the first (which raises its window) and is refused.
class CSingleInstance {
public:
    ~CSingleInstance();
    // True when this process is the only instance; otherwise the holder is told to come forward.
    bool Acquire(const std::wstring& folder);
    // The first instance polls this once a frame; true when a later start asked for the front.
    bool ConsumeRaiseRequest();
    void Release();
private:
    int m_lockFd = -1;
    int m_sockFd = -1;
    std::string m_sockPath;
};

} // namespace qelcore
