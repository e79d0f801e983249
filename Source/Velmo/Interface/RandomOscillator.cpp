// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomOscillator.h"

#include "qelcore/Random.h"

void CRandomOscillator::SetRanges(float targetMin, float targetRange, float durationMin, float durationRange)
{
    m_targetMin = targetMin;
    m_targetRange = targetRange;
    m_durationMin = durationMin;
    m_durationRange = durationRange;
}

void CRandomOscillator::Update(float dt)
{
    if (m_phase >= 1.0f) {
        // A new leg; the value itself moves from the next update on.
        m_phase = 0.0f;
        m_from = m_value;
        // Rand is divided by 32767, so r runs from 0 to 1. With the defaults, targets fall in
        // 0.2..0.7 and durations in 0.05..0.18.
        const float r1 = static_cast<float>(qel::Rand()) / 32767.0f;
        const float r2 = static_cast<float>(qel::Rand()) / 32767.0f;
        m_to = m_targetMin + m_targetRange * r1;
        m_duration = m_durationMin + m_durationRange * r2;
        return;
    }
    // Phase can pass 1 before the next leg. Going from 0 to 1, a phase of 1.1 sets the value to
    // 1.1.
    m_phase += dt / m_duration;
    m_value = m_phase * m_to + (1.0f - m_phase) * m_from;
}
