// SPDX-License-Identifier: GPL-3.0-or-later
#include "Manipulator.h"

void CManipulator::SetRange(float a, float b)
{
    m_a = a;
    m_b = b;
}

// t moves by speed times dt, and the state changes only on the Update after t crosses a bound, so
// t can be past 1 or below 0 for a frame. GetValue clamps the result for that.
void CManipulator::Update(float dt)
{
    if (m_state == kForward) {
        if (m_t >= 1.0f) {
            m_t = 1.0f;
            m_state = kAtEnd;
        } else {
            m_t += m_speed * dt;
        }
    } else if (m_state == kBackward) {
        if (m_t > 0.0f) {
            m_t -= m_speed * dt;
        } else {
            m_t = 0.0f;
            m_state = kIdle;
        }
    }
    // The value is a linear mix; with a 0, b 10 and t 0.25 it is 2.5.
    m_value = (1.0f - m_t) * m_a + m_t * m_b;
}

void CManipulator::Start()
{
    // A tween already moving or at its end ignores Start; Reset brings it back to idle.
    if (m_state == kIdle) m_state = kForward;
}

void CManipulator::StartBack()
{
    if (m_state == kAtEnd) m_state = kBackward;
}

float CManipulator::GetValue()
{
    if (m_value > m_b) return m_b;
    if (m_value < m_a) return m_a;
    return m_value;
}

void CManipulator::Reset()
{
    m_state = kIdle;
    m_t = 0.0f;
}
