// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of on/off inputs (keys or mouse buttons) seen frame by frame. Events
// arrive at any time; Latch() (once a frame) makes them the frame's view:
// went down, held, went up. A press and release between two latches still
// shows as down and as up in the next frame.
#include <array>
#include <cstddef>
#include <cstdint>

namespace qelcore {

template <size_t N>
class CInputSwitches {
public:
    void Event(int i, bool down) {
        if (i < 0 || size_t(i) >= N) return;
        if (down) {
            if (!m_raw[i]) m_rawDown[i] = 1;  // auto-repeat is not a new press
            m_raw[i] = 1;
        } else if (m_raw[i]) {
            // A release of something not seen going down (forgotten by Clear)
            // is dropped, so a click cut by Clear never reports "went up".
            m_raw[i] = 0;
            m_rawUp[i] = 1;
        }
    }
    void Latch() {
        m_held = m_raw;
        m_down = m_rawDown;
        m_up = m_rawUp;
        m_rawDown.fill(0);
        m_rawUp.fill(0);
    }
    void Clear() {
        for (auto* a : {&m_raw, &m_rawDown, &m_rawUp, &m_held, &m_down, &m_up}) a->fill(0);
    }
    // Takes this frame's "went up" of one input, and its "went down" when both
    // came in the same frame (a tap): the click is spent, what is held stays.
    void TakeRelease(int i) {
        if (i < 0 || size_t(i) >= N || !m_up[i]) return;
        m_up[i] = 0;
        if (!m_held[i]) m_down[i] = 0;
    }
    // mode is a mask: 1 went down, 2 held, 4 went up this frame.
    bool Test(int i, int mode) const {
        if (i < 0 || size_t(i) >= N) return false;
        return ((mode & 1) && m_down[i]) || ((mode & 2) && m_held[i]) || ((mode & 4) && m_up[i]);
    }
    bool IsRawDown(int i) const { return i >= 0 && size_t(i) < N && m_raw[i]; }

private:
    std::array<uint8_t, N> m_raw{}, m_rawDown{}, m_rawUp{};
    std::array<uint8_t, N> m_held{}, m_down{}, m_up{};
};

} // namespace qelcore
