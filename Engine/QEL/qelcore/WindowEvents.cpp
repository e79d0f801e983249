// SPDX-License-Identifier: GPL-3.0-or-later
// Window events to window messages and input-system calls.
#include <csignal>

#include "qelcore/InputSystem.h"
#include "qelcore/Letterbox.h"
#include "qelcore/StringUtil.h"
#include "qelcore/WindowBackend.h"
#include "qelcore/WindowSystem.h"

namespace qelcore {

// Turns a platform event into a window message through Send. closeSent lives for one pump, so a
// close that arrives twice becomes one WM_CLOSE.
void CWindowSystem::Dispatch(const SWindowEvent& event, bool& closeSent) {
    using Type = SWindowEvent::Type;
    switch (event.type) {
    case Type::FocusGained:
        m_active = true;
        Send(WM_ACTIVATEAPP, 1, 0);
        break;
    case Type::FocusLost:
        m_active = false;
        Send(WM_ACTIVATEAPP, 0, 0);
        break;
    case Type::Minimized:
        m_minimized = true;
        Send(WM_SIZE, SIZE_MINIMIZED, 0);
        break;
    case Type::Restored: {
        m_minimized = false;
        // lParam: client width in the low word, height in the high word.
        LPARAM size = LPARAM((GetWidth() & 0xFFFF) | ((GetHeight() & 0xFFFF) << 16));
        Send(WM_SIZE, SIZE_RESTORED, size);
        break;
    }
    case Type::Close:
        // One close click may arrive as a window close and a quit: one message.
        if (!closeSent) {
            closeSent = true;
            Send(WM_CLOSE, 0, 0);
        }
        break;
    case Type::Exposed:
        // Sent only while the window is without focus or minimized.
        if (!m_active || m_minimized) Send(WM_NCPAINT, 1, 0);
        break;
    case Type::DisplayChanged:
        Send(WM_SETTINGCHANGE, 0, 0);
        break;
    case Type::Signal:
        ::raise(event.code);
        break;
    case Type::Destroy:
        RequestDestroyFromOutside();
        break;
    default:
        DispatchInput(event);
        break;
    }
}

// Passes input events on to the input system; without one they are dropped.
void CWindowSystem::DispatchInput(const SWindowEvent& event) {
    using Type = SWindowEvent::Type;
    if (!m_input) return;
    switch (event.type) {
    case Type::MouseEnter:
    case Type::MouseLeave:
        // true for entering, false for leaving.
        m_input->OnMouseLeave(event.type == Type::MouseEnter);
        break;
    case Type::Key:
        m_input->OnKey(event.code, event.down, event.repeat);
        break;
    case Type::MouseMove: {
        // Event coordinates to drawable pixels (they differ on high-DPI
        // displays), then through the letterbox to the interface.
        int winW = 0, winH = 0, pixW = 0, pixH = 0;
        m_backend->GetWindowSize(winW, winH);
        m_backend->GetDrawableSize(pixW, pixH);
        // Scaled in 64-bit to avoid overflow: a window 800 wide with a drawable 1600 wide maps x
        // 100 to 200. A zero window size leaves the value unscaled.
        int px = winW > 0 ? int(static_cast<long long>(event.x) * pixW / winW) : event.x;
        int py = winH > 0 ? int(static_cast<long long>(event.y) * pixH / winH) : event.y;
        int ix = 0, iy = 0;
        SViewportRect viewport = LetterboxViewport(pixW, pixH);
        // The wide mapping also takes the drawable width.
        if (m_isWide && m_isWide()) PixelToInterfaceWide(viewport, pixW, px, py, ix, iy);
        else PixelToInterface(viewport, px, py, ix, iy);
        m_input->OnMouseMove(ix, iy);
        break;
    }
    case Type::MouseMoveInterface:
        // Clamped to the 1024 x 768 interface: -5 becomes 0 and 2000 becomes 1023.
        m_input->OnMouseMove(event.x < 0 ? 0 : event.x > 1023 ? 1023 : event.x,
                             event.y < 0 ? 0 : event.y > 767 ? 767 : event.y);
        break;
    case Type::MouseButton:
        m_input->OnMouseButton(event.code, event.down);
        break;
    case Type::MouseWheel:
        // Each notch becomes 120 units, so -2 notches become -240.
        m_input->OnMouseWheel(event.code * 120);
        break;
    case Type::Text:
        // UTF-8 text is widened for the input system.
        m_input->OnText(Utf8ToWide(event.text));
        break;
    default:
        break;
    }
}

} // namespace qelcore
