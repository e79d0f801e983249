// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls a function at random intervals between a minimum and a maximum (idle
// animations, ambient events). The first update fires at once.
class CRandomTimer {
public:
    using Callback = void (*)();
    CRandomTimer(float minimum, float maximum) : m_min(minimum), m_max(maximum) {}
    void SetInterval(float minimum, float maximum) { m_min = minimum; m_max = maximum; }
    void SetCallback(Callback callback) { m_callback = callback; }
    void Update(float dt);
    float GetInterval() const { return m_interval; }
    float GetElapsed() const { return m_elapsed; }

private:
    float m_min;
    float m_max;
    float m_elapsed = 0.0f;
    float m_interval = 0.0f;
    Callback m_callback = nullptr;
};
