// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/sdl/SDLWindowBackend.h"

#include <SDL2/SDL.h>

#include <cstdlib>


#include "backend/sdl/SdlEventTranslate.h"
#include "qelcore/Backends.h"
#include "qelcore/Log.h"
#include "qelcore/StopEndsChildren.h"
#include "qelcore/StringUtil.h"
#include "qelcore/WindowSystem.h"

namespace qelcore {
namespace {

// The source place defaults at the call site, so the log names the caller rather than this helper;
// the SDL_GetError text is appended after the given label.
void LogSdlError(const char* what, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    LogError(Utf8ToWide(std::string(what) + ": " + SDL_GetError()), where);
}

} // namespace

std::unique_ptr<IWindowBackend> CreateSDLWindowBackend() {
    return std::make_unique<CSDLWindowBackend>();
}

// SDL is touched only once video is initialised; the result depends only on `show` (0 shown, -1
// hidden), never on SDL.
int ShowCursor(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    return show ? 0 : -1;
}

bool ShowErrorBox(const std::wstring& title, const std::wstring& text) {
    // Works before and without SDL_Init; needs a display. On X11 the box is a
    // forked child: a stop signal must end it along with us.
    CStopEndsChildren stop;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, WideToUtf8(title).c_str(), WideToUtf8(text).c_str(),
                                    nullptr) == 0;
}

// Overwrite flag 0: a class already set in the environment wins over desktopId. Must run before
// Create to have any effect.
void SetWindowClass(const std::string& desktopId) {
    // SDL reads them when it makes a window.
    ::setenv("SDL_VIDEO_X11_WMCLASS", desktopId.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId.c_str(), 0);
}

// The window goes before the video subsystem; the subsystem is quit only if EnsureVideo
// initialised it, so SDL's init count stays balanced.
CSDLWindowBackend::~CSDLWindowBackend() {
    DestroyWindow();
    if (m_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Lazy one-time init; after a failure m_videoInit stays false, so a later call tries again.
bool CSDLWindowBackend::EnsureVideo() {
    if (m_videoInit) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogSdlError("SDL video");
        return false;
    }
    m_videoInit = true;
    return true;
}

bool CSDLWindowBackend::GetDesktopSize(int& width, int& height) {
    if (!EnsureVideo()) return false;
    // Before a window exists, display 0 is asked; SDL's negative error index is also mapped to 0.
    int display = m_window ? SDL_GetWindowDisplayIndex(m_window) : 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) {
        LogSdlError("SDL desktop mode");
        return false;
    }
    width = mode.w;
    height = mode.h;
    return true;
}

// The desktop's rectangle, for a full-screen window; the size stays as given
// when SDL cannot tell.
void CSDLWindowBackend::CoverDesktop(int& x, int& y, int& width, int& height) {
    SDL_Rect r;
    // Only display 0 is read; on an error or an empty rectangle the outputs keep the caller's
    // values, e.g. 1024x768 at the centred position.
    if (SDL_GetDisplayBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return;
    x = r.x;
    y = r.y;
    width = r.w;
    height = r.h;
}

bool CSDLWindowBackend::Create(const std::string& titleUtf8, int width, int height, bool fullScreen) {
    // A second Create while a window exists fails instead of replacing it.
    if (m_window || !EnsureVideo()) return false;
    // The render device makes a 3.3 core context on this window: the
    // attributes must be set before the window exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager (Xvfb) nobody resizes the X window for us:
        // make it desktop-sized from the start.
        CoverDesktop(x, y, width, height);
    }
    m_window = SDL_CreateWindow(titleUtf8.c_str(), x, y, width, height, flags);
    if (!m_window) {
        LogSdlError("SDL_CreateWindow");
        return false;
    }
    // Text input is turned on so SDL_TEXTINPUT events arrive and become Type::Text events.
    SDL_StartTextInput();
    return true;
}

bool CSDLWindowBackend::Resize(int width, int height, bool fullScreen) {
    if (!m_window) return false;
    // Position and size are set to the desktop before the full-screen flag, for the same
    // no-window-manager reason as in Create; the given width and height are replaced when SDL
    // knows the bounds.
    if (fullScreen) {
        int x = 0, y = 0;
        CoverDesktop(x, y, width, height);
        SDL_SetWindowPosition(m_window, x, y);
        SDL_SetWindowSize(m_window, width, height);
        if (SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            LogSdlError("SDL full screen");
            return false;
        }
        return true;
    }
    // The window leaves full screen before it is resized, so the size applies to the normal
    // window; it is then re-centred.
    if (SDL_SetWindowFullscreen(m_window, 0) != 0) {
        LogSdlError("SDL windowed");
        return false;
    }
    SDL_SetWindowSize(m_window, width, height);
    SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
}

void CSDLWindowBackend::Destroy() { DestroyWindow(); }

// Clearing the pointer makes repeated calls and the later destructor harmless; the video subsystem
// stays up for another Create.
void CSDLWindowBackend::DestroyWindow() {
    if (!m_window) return;
    SDL_DestroyWindow(m_window);
    m_window = nullptr;
}

bool CSDLWindowBackend::IsFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so both full-screen
    // modes count.
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void CSDLWindowBackend::GetWindowSize(int& width, int& height) const {
    // Both sizes are 0 without a window. On high-DPI displays the drawable size can differ from
    // the window size.
    width = height = 0;
    if (m_window) SDL_GetWindowSize(m_window, &width, &height);
}

void CSDLWindowBackend::GetDrawableSize(int& width, int& height) const {
    width = height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
}

bool CSDLWindowBackend::PollEvent(SWindowEvent& event) {
    // No events are read before video is initialised.
    if (!m_videoInit) return false;
    SDL_Event sdl;
    // Events that translate to nothing are skipped and the first usable one is returned; false
    // means the queue is drained.
    while (SDL_PollEvent(&sdl)) {
        // Window events of other windows (a test's own window) are not ours.
        if (sdl.type == SDL_WINDOWEVENT && m_window && sdl.window.windowID != SDL_GetWindowID(m_window))
            continue;
        if (TranslateSdlEvent(sdl, event)) return true;
    }
    return false;
}

void CSDLWindowBackend::Minimize() {
    if (m_window) SDL_MinimizeWindow(m_window);
}

void CSDLWindowBackend::RaiseAndRestore() {
    if (!m_window) return;
    SDL_RestoreWindow(m_window);
    SDL_RaiseWindow(m_window);
}

void CSDLWindowBackend::SetIcon(const unsigned char* rgba, int width, int height) {
    if (!m_window || !rgba) return;
    // 32 bits per pixel, so the row pitch is width*4. The const_cast is needed because SDL takes
    // non-const pixels; the surface is only read before being freed.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        LogSdlError("SDL icon");
        return;
    }
    SDL_SetWindowIcon(m_window, icon);   // SDL copies the pixels
    SDL_FreeSurface(icon);
}

} // namespace qelcore
