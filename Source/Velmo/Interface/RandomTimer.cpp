// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomTimer.h"

#include "qelcore/Random.h"

void CRandomTimer::Update(float dt)
{
    m_elapsed += dt;
    if (m_elapsed < m_interval) return;
    // Elapsed restarts at 0, dropping any overshoot. The next interval lies r of the way from
    // minimum to maximum.
    m_elapsed = 0.0f;
    const float r = static_cast<float>(qel::Rand()) / 32767.0f;
    m_interval = (1.0f - r) * m_min + r * m_max;
    if (m_callback) m_callback();
}
