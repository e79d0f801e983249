// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/gl/GLWindowlessBinding.h"

#include <SDL.h>
#include <cstring>

namespace qelcore {

// Forgets any earlier binding first. The GLX path is taken only under the x11 driver. When no
// display can be obtained, the GLX entry point is dropped and Bind falls back to SDL.
void CGLWindowlessBinding::Learn(void* context) {
    Forget();
    m_context = context;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    using GetDisplayFn = void* (*)();
    auto getDisplay = reinterpret_cast<GetDisplayFn>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    m_glxMakeCurrent = reinterpret_cast<MakeCurrentFn>(SDL_GL_GetProcAddress("glXMakeCurrent"));
    m_display = getDisplay ? getDisplay() : nullptr;
    if (!m_display) m_glxMakeCurrent = nullptr;
}

// Returns at once when no context is known or it is already bound. Otherwise it binds with
// drawable 0 under GLX, or through SDL with no window, and records whether that succeeded.
bool CGLWindowlessBinding::Bind() {
    if (!m_context || m_bound) return m_bound;
    if (m_glxMakeCurrent) m_bound = m_glxMakeCurrent(m_display, 0, m_context) != 0;
    else m_bound = SDL_GL_MakeCurrent(nullptr, m_context) == 0;   // EGL without a surface, where SDL allows it
    return m_bound;
}

void CGLWindowlessBinding::Unbind() {
    if (!m_bound) return;
    if (m_glxMakeCurrent) m_glxMakeCurrent(m_display, 0, nullptr);
    else SDL_GL_MakeCurrent(nullptr, nullptr);
    m_bound = false;
}

// Unbinds before clearing, so a bound context is not left current.
void CGLWindowlessBinding::Forget() {
    Unbind();
    m_context = m_display = nullptr;
    m_glxMakeCurrent = nullptr;
}

} // namespace qelcore
