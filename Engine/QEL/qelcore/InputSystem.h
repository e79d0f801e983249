#pragma once
// Keyboard by DirectInput scan code (IsKey) and by Windows virtual key
// (IsVKey), mouse buttons (IsButton). Modes, fixed once for all code:
// 1 = went down this frame, 2 = held, 4 = went up this frame.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "qelcore/Types.h"

namespace qelcore {

enum EInputMode : int { INPUT_PRESSED = 1, INPUT_HELD = 2, INPUT_RELEASED = 4 };

class CInputSystem {
public:
    int Init(HWND window);
    int Acquire();
    void UnAcquire();
    void Release();
    // Once a frame: takes the events gathered since the last call.
    void Update();
    void ClearAllState();

    bool IsKey(int dikCode, int mode) const;
    bool IsVKey(int vkCode, int mode) const;
    bool IsButton(int button, int mode) const;

    // Cursor in window pixels and in 1024x768 interface pixels (origin top-left).
    int GetMouseX() const { return m_mouseX; }
    int GetMouseY() const { return m_mouseY; }
    bool IsMouseInWindow() const { return m_mouseInWindow; }
    int GetWheel() const { return m_wheel; }
    // Text typed this frame (edit boxes), and editing keys as DIK codes.
    const std::wstring& GetTypedText() const { return m_typed; }

    // Event sinks, called by the window pump or the input script.
    void OnKey(int dikCode, bool down);
    void OnMouseMove(int x, int y);
    void OnMouseButton(int button, bool down);
    void OnMouseWheel(int delta);
    void OnText(const std::wstring& text);
    void OnMouseLeave(bool inside);

    // Windows virtual key for a DirectInput code (0 when none).
    static int DikToVk(int dik);

private:
    std::array<uint8_t, 256> m_keysNow{}, m_keysPrev{}, m_keysRaw{};
    std::array<uint8_t, 8> m_btnNow{}, m_btnPrev{}, m_btnRaw{};
    // Presses that came and went between two updates still count once.
    std::array<uint8_t, 256> m_keysTapped{};
    std::array<uint8_t, 8> m_btnTapped{};
    int m_mouseX = 512, m_mouseY = 384;
    bool m_mouseInWindow = true;
    int m_wheel = 0, m_wheelRaw = 0;
    std::wstring m_typed, m_typedRaw;
    bool m_acquired = false;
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
