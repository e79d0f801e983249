// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window system needs from a platform window: create, resize,
// destroy, and its events in a platform-neutral form. The SDL backend
// translates SDL events; the headless one has no window and only the events
// pushed into it.
#include <string>
#include "qelcore/Types.h"

namespace qelcore {

struct SWindowEvent {
    enum class Type {
        None,
        FocusGained, FocusLost, Minimized, Restored, Close, Exposed, DisplayChanged,
        MouseEnter, MouseLeave,
        Key,                 // code = DirectInput code; down; repeat
        MouseMove,           // x, y in window coordinates
        MouseMoveInterface,  // x, y in 1024x768 interface pixels (scripted input)
        MouseButton,         // code = 0 left, 1 right, 2 middle, 3/4 extra; down
        MouseWheel,          // code = wheel notches, positive away from the user
        Text,                // text in UTF-8
        Signal,              // code = a signal number raised in the process (scripted SIGTERM / SIGINT)
        Destroy,             // the desktop destroys the window (scripted): as the frame limit does
    };
    Type type = Type::None;
    int code = 0;
    bool down = false;
    bool repeat = false;
    int x = 0, y = 0;
    std::string text;
};

class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;
    virtual bool IsHeadless() const = 0;
    // The desktop's size in pixels; false when it cannot be read.
    virtual bool GetDesktopSize(int& width, int& height) = 0;
    // Full screen covers the desktop; windowed is width x height, centred.
    virtual bool Create(const std::string& titleUtf8, int width, int height, bool fullScreen) = 0;
    virtual bool Resize(int width, int height, bool fullScreen) = 0;
    virtual void Destroy() = 0;
    virtual bool IsCreated() const = 0;
    // The opaque handle (SDL_Window* in the SDL backend); null without a window.
    virtual HWND GetHandle() const = 0;
    virtual bool IsFullScreen() const = 0;
    // Window size in event coordinates, and the drawable size in pixels.
    virtual void GetWindowSize(int& width, int& height) const = 0;
    virtual void GetDrawableSize(int& width, int& height) const = 0;
    // The next pending event; false when none is left.
    virtual bool PollEvent(SWindowEvent& event) = 0;
    virtual void Minimize() = 0;
    virtual void RaiseAndRestore() = 0;
    // The window's icon from RGBA pixels, rows top down (after Create).
    virtual void SetIcon(const unsigned char* rgba, int width, int height) = 0;
};

} // namespace qelcore
