// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/InputSystem.h"

#include "qelcore/KeyTables.h"

namespace qelcore {

// Only the handle's presence is checked; it is not kept. Init marks the system ready for Acquire
// and starts it from an empty state.
int CInputSystem::Init(HWND window) {
    if (!window) return -1;
    m_initialised = true;
    ClearAllState();
    return 0;
}

int CInputSystem::Acquire() {
    if (!m_initialised) return -1;
    m_acquired = true;
    return 0;
}

// Clearing here means keys and buttons that are down at this point do not stay held while no
// events arrive. Text and strokes gathered so far are also dropped.
void CInputSystem::UnAcquire() {
    m_acquired = false;
    ClearAllState();
}

void CInputSystem::Release() {
    // UnAcquire runs first so the state is cleared; after this, Acquire fails until Init is called
    // again.
    UnAcquire();
    m_initialised = false;
}

// The raw members collect events between calls, and each is handed to the frame view and then
// emptied. The wheel therefore counts only movement since the last Update: two notches give
// m_rawWheel 240, this frame reads 240, and the next frame reads 0. Swap-then-clear passes text
// and strokes on without copying and discards the previous frame's.
void CInputSystem::Update() {
    m_keys.Latch();
    m_buttons.Latch();
    m_mouseX = m_rawMouseX;
    m_mouseY = m_rawMouseY;
    m_wheel = m_rawWheel;
    m_rawWheel = 0;
    m_typed.swap(m_rawTyped);
    m_rawTyped.clear();
    m_strokes.swap(m_rawStrokes);
    m_rawStrokes.clear();
}

void CInputSystem::ClearAllState() {
    m_keys.Clear();
    m_buttons.Clear();
    m_wheel = m_rawWheel = 0;
    m_typed.clear();
    m_rawTyped.clear();
    m_strokes.clear();
    m_rawStrokes.clear();
}

void CInputSystem::ConsumeButtonRelease(int button) { m_buttons.TakeRelease(button); }

bool CInputSystem::IsKey(int dikCode, int mode) const {
    return m_keys.Test(dikCode, mode);
}

bool CInputSystem::IsVKey(int vkCode, int mode) const {
    // The mouse buttons have virtual keys too.
    if (vkCode == 0x01) return IsButton(0, mode);
    if (vkCode == 0x02) return IsButton(1, mode);
    if (vkCode == 0x04) return IsButton(2, mode);
    // Any one of the DirectInput codes is enough. For example, vk 0x11 lists 0x1D and 0x9D, so
    // either Ctrl key satisfies the test.
    for (int code : DiksOfVk(vkCode))
        if (m_keys.Test(code, mode)) return true;
    return false;
}

bool CInputSystem::IsButton(int button, int mode) const {
    return m_buttons.Test(button, mode);
}

void CInputSystem::OnKey(int dikCode, bool down, bool repeat) {
    // The range 1..255 matches the 256 key switches; code 0 is never recorded.
    if (!m_acquired || dikCode <= 0 || dikCode > 255) return;
    if (down) m_rawStrokes.push_back(dikCode);
    // Auto-repeat is recorded only as a stroke; the switches see just the first down and the up.
    if (!repeat) m_keys.Event(dikCode, down);
}

void CInputSystem::OnMouseMove(int x, int y) {
    if (!m_acquired) return;
    m_rawMouseX = x;
    m_rawMouseY = y;
}

void CInputSystem::OnMouseButton(int button, bool down) {
    if (!m_acquired) return;
    m_buttons.Event(button, down);
}

void CInputSystem::OnMouseWheel(int delta) {
    if (!m_acquired) return;
    m_rawWheel += delta;
}

void CInputSystem::OnText(const std::wstring& text) {
    if (!m_acquired) return;
    m_rawTyped += text;
}

void CInputSystem::OnMouseLeave(bool inside) {
    m_mouseInWindow = inside;
}

} // namespace qelcore
