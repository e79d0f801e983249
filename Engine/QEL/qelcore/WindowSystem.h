// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window: an SDL window in the real backend, nothing in the headless one.
// PeekMessageWindow pumps pending events once a frame, hands window events to
// the window's owner (IWindowEvents), feeds keyboard, mouse and text events to
// the input system, plays the scripted input of the frame, and returns 3 once
// the window is closing or gone.
#include <functional>
#include <memory>
#include <string>
#include "qelcore/SingleInstance.h"
#include "qelcore/Types.h"

namespace qelcore {

class IWindowBackend;
class IWindowEvents;
class CInputSystem;
class CInputScript;
class CInputScriptPlayer;
class CRenderSystem;
struct SWindowEvent;

class CWindowSystem {
public:
    explicit CWindowSystem(std::unique_ptr<IWindowBackend> backend);
    ~CWindowSystem();
    CWindowSystem(const CWindowSystem&) = delete;
    CWindowSystem& operator=(const CWindowSystem&) = delete;

    void UpdateSizeDesktop();
    int GetDesktopWidth() const { return m_desktopW; }
    int GetDesktopHeight() const { return m_desktopH; }
    // < 0 on failure; sets fullScreen when the size cannot be shown in a window.
    // Reads QEL_MAX_FRAMES (frames presented by the connected render system,
    // pumps without one) and QEL_INPUT_SCRIPT. The owner gets the window's
    // events until it is destroyed; without one a close request closes the
    // window and other events are dropped.
    int Init(const std::wstring& title, const std::wstring& title2, int iconRes, int width, int height,
             int& fullScreen, IWindowEvents* owner, HWND parent);
    int ReInit(int width, int height, int& fullScreen, HWND parent);
    // 3 once the window is destroyed or being destroyed, else 0.
    int PeekMessageWindow();
    // True when the size reaches the desktop's in either dimension.
    bool IsModeFullScreen(int width, int height) const;
    bool IsDelete() const { return m_deleted; }
    // Destroys the window. A live window's owner first gets OnDestroyed (the
    // window counts as deleted from then on).
    void DestroyWnd();
    HWND GetHWnd() const;
    void Minimize();
    void RaiseAndRestore();
    int GetWidth() const;     // drawable size in pixels
    int GetHeight() const;
    bool IsFullScreen() const;

    void SetInput(CInputSystem* input) { m_input = input; }
    IWindowBackend* GetBackend() { return m_backend.get(); }
    // Whether the picture is in wide mode (it then fills the drawable's width
    // and the mouse may leave the 1024 units at the sides). The game core
    // connects it to the render system; without it the letterbox holds.
    void SetWideQuery(std::function<bool()> isWide) { m_isWide = std::move(isWide); }
    // Replaces the scripted input (Init loads QEL_INPUT_SCRIPT over it when that is set).
    void SetInputScript(std::unique_ptr<CInputScript> script);
    // Where the script's clicks find the controls drawn and its screenshots are
    // saved (the game core connects its render system; without one a click
    // finds nothing).
    void SetRender(CRenderSystem* render) { m_render = render; }
    // Ends the scripted input (also done when the window is destroyed): the
    // program's exit code, 0 or 3 when the script did not parse, a click found
    // no control, a wait-log is still pending, or the frame limit (QEL_MAX_FRAMES)
    // ended the run before a screenshot or a mark (see CInputScriptPlayer).
    int FinishInputScript();

    // Asks the loop to close the window from outside (as a desktop session
    // would): the window is destroyed at the next pump.
    void RequestDestroyFromOutside() { m_destroyRequested = true; }
    // Pumps so far since Init (the input script counts them).
    long GetPumpCount() const { return m_pumps; }

private:
    void Dispatch(const SWindowEvent& event, bool& closeSent);
    void DispatchInput(const SWindowEvent& event);
    bool LoadScriptFromEnvironment();
    void PlayScript(bool& closeSent);
    long FramesSoFar() const;

    std::unique_ptr<IWindowBackend> m_backend;
    std::unique_ptr<CInputScriptPlayer> m_script;
    bool m_scriptUnread = false;  // QEL_INPUT_SCRIPT could not be read or parsed
    CInputSystem* m_input = nullptr;
    CRenderSystem* m_render = nullptr;
    std::function<bool()> m_isWide;
    IWindowEvents* m_owner;      // never null: a stand-in without an owner
    long m_pumps = 0;
    long m_maxFrames = -1;       // QEL_MAX_FRAMES; -1 when unset
    bool m_frameLimitReached = false;   // QEL_MAX_FRAMES ended the run
    long m_framesAtInit = 0;     // the render system's frame count when the window was made
    int m_desktopW = 0, m_desktopH = 0;
    bool m_deleted = false;
    bool m_created = false;
    bool m_destroyRequested = false;
    bool m_active = true;        // has the focus
    bool m_minimized = false;
};

// Shows or hides the desktop's mouse cursor over the window (the game may draw
// its own). Returns 0 when shown and -1 when hidden, so a caller looping
// "until the counter is >= 0" stops after one call.
int ShowCursor(bool show);

// A modal error box of the desktop (the real backend; blocks until closed).
// False when none could be shown (no display, or the headless build).
bool ShowErrorBox(const std::wstring& title, const std::wstring& text);

// The class the desktop knows the window by (X11 WM_CLASS, Wayland app id):
// docks tie a running program to its launcher when it is the desktop entry's
// id. Before the window is made; a class the user set in the environment stays.
void SetWindowClass(const std::string& desktopId);

} // namespace qelcore
