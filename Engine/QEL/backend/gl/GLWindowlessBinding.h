// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a GL context to this thread with no drawable, for the work left once
// its window is gone: SDL cannot do it under GLX, where glXMakeCurrent with no
// drawable is allowed for a 3.0+ context.

struct SDL_Window;

namespace qelcore {

class CGLWindowlessBinding {
public:
    // Learns how to bind; the context must be current on the window.
    void Learn(void* context);
    bool Bind();
    void Unbind();
    void Forget();

private:
    using MakeCurrentFn = int (*)(void* display, unsigned long drawable, void* context);
    void* m_context = nullptr;
    void* m_display = nullptr;          // the X display under GLX; null elsewhere
    MakeCurrentFn m_glxMakeCurrent = nullptr;
    bool m_bound = false;
};

} // namespace qelcore
