// SPDX-License-Identifier: GPL-3.0-or-later
// Message routing: messages go straight to the procedure of the window that
// owns the handle.
#include "qelcore/Types.h"

#include "qelcore/WindowSystem.h"

namespace qelcore {

LRESULT DefWindowProcW(HWND window, uint32_t message, WPARAM, LPARAM) {
    // Closing destroys the window; WM_DESTROY reaches the procedure on the way.
    if (message == WM_CLOSE) {
        if (CWindowSystem* owner = CWindowSystem::FromHandle(window)) owner->DestroyWnd();
    }
    return 0;
}

LRESULT SendMessageW(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
    CWindowSystem* owner = CWindowSystem::FromHandle(window);
    return owner ? owner->Send(message, wParam, lParam) : 0;
}

} // namespace qelcore
