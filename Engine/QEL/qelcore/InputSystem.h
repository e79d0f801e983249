// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard by DirectInput scan code (IsKey) and by Windows virtual key
// (IsVKey), mouse buttons (IsButton). Modes, fixed once for all code:
// 1 = went down this frame, 2 = held, 4 = went up this frame (a mask: 1|4
// asks for either). Events reach the sinks below from the window pump or the
// input script; Update() turns what came since the last frame into this
// frame's view.
#include <string>
#include <vector>
#include "qelcore/InputSwitches.h"
#include "qelcore/Types.h"

namespace qelcore {

enum EInputMode : int { INPUT_PRESSED = 1, INPUT_HELD = 2, INPUT_RELEASED = 4 };

class CInputSystem {
public:
    // < 0 without a window.
    int Init(HWND window);
    // Events are taken only while acquired.
    int Acquire();
    void UnAcquire();
    void Release();
    // Once a frame: takes the events gathered since the last call.
    void Update();
    // Forgets held keys and buttons, edges and text; a release that follows is ignored.
    void ClearAllState();
    // Spends this frame's release of one mouse button (and its press when both
    // came this frame): code that reads the input later in the frame sees no
    // click; keys, the other buttons and what is held are left as they are.
    void ConsumeButtonRelease(int button);

    bool IsKey(int dikCode, int mode) const;
    bool IsVKey(int vkCode, int mode) const;
    bool IsButton(int button, int mode) const;  // 0 left, 1 right, 2 middle

    // Cursor in 1024x768 interface pixels, origin top-left.
    int GetMouseX() const { return m_mouseX; }
    int GetMouseY() const { return m_mouseY; }
    bool IsMouseInWindow() const { return m_mouseInWindow; }
    // Wheel this frame, 120 per notch, positive away from the user.
    int GetWheel() const { return m_wheel; }
    // Text typed this frame (edit boxes).
    const std::wstring& GetTypedText() const { return m_typed; }
    // DirectInput codes pressed this frame including keyboard auto-repeat, in
    // order (edit boxes repeat Backspace, Delete and the arrows with them).
    const std::vector<int>& GetKeyStrokes() const { return m_strokes; }

    // Event sinks, called by the window pump or the input script.
    void OnKey(int dikCode, bool down, bool repeat = false);
    void OnMouseMove(int x, int y);  // interface pixels
    void OnMouseButton(int button, bool down);
    void OnMouseWheel(int delta);
    void OnText(const std::wstring& text);
    void OnMouseLeave(bool inside);

private:
    CInputSwitches<256> m_keys;
    CInputSwitches<8> m_buttons;
    bool m_initialised = false;
    bool m_acquired = false;
    int m_mouseX = 512, m_mouseY = 384;
    int m_rawMouseX = 512, m_rawMouseY = 384;
    bool m_mouseInWindow = true;
    int m_wheel = 0, m_rawWheel = 0;
    std::wstring m_typed, m_rawTyped;
    std::vector<int> m_strokes, m_rawStrokes;
};

// DirectInput scan codes the game uses.
namespace dik {
enum : int {
    ESCAPE = 0x01, N1 = 0x02, BACK = 0x0E, TAB = 0x0F, Q = 0x10, W = 0x11, E = 0x12, RETURN = 0x1C,
    LCONTROL = 0x1D, A = 0x1E, S = 0x1F, D = 0x20, L = 0x26, GRAVE = 0x29, LSHIFT = 0x2A, C = 0x2E,
    B = 0x30, M = 0x32, SPACE = 0x39, F1 = 0x3B, F11 = 0x57, F12 = 0x58, NUMPADENTER = 0x9C,
    RCONTROL = 0x9D, HOME = 0xC7, UP = 0xC8, PRIOR = 0xC9, LEFT = 0xCB, RIGHT = 0xCD, END = 0xCF,
    DOWN = 0xD0, NEXT = 0xD1, DELETE_ = 0xD3,
};
}
namespace vk {
enum : int { BACK = 0x08, RETURN = 0x0D, CONTROL = 0x11, ESCAPE = 27, DELETE_ = 0x2E, F1 = 112, F11 = 122 };
}

} // namespace qelcore
