// SPDX-License-Identifier: GPL-3.0-or-later
#include "GLTestWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace rwtest {

// In a sanitizer build the function returns here, before it touches SDL or the display.
bool CGLTestWindow::Open(const char* title, int width, int height, std::string& why) {
#ifdef __SANITIZE_ADDRESS__
    // The display's system libraries leak under the sanitizer: windows belong to the plain pass.
    why = "window test in a sanitizer build";
    return false;
#endif
    // With neither an X11 nor a Wayland display named in the environment, there is nothing to open
    // a window on.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        why = "no display";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // Recorded so that Close shuts the video subsystem down only if this call started it.
    m_videoUp = true;
    // These attributes must be set before the window is created, because SDL reads them when it
    // makes the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!m_window) {
        why = std::string("no window: ") + SDL_GetError();
        // Close shuts the video subsystem down again, so a failed Open leaves nothing running.
        Close();
        return false;
    }
    return true;
}

void CGLTestWindow::Close() {
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    // Both fields are cleared, so a second Close, such as the destructor's after an explicit one,
    // does nothing.
    if (m_videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoUp = false;
}

} // namespace rwtest
