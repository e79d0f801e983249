// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cloud.h"

int CCloud::Update(float dt, qelgame::CMouseCursor* /*cursor*/)
{
    m_x += m_speed * dt;
    // Only the right edge wraps: clouds drift one way.
    if (m_x > 600.0f) m_x = -600.0f;
    SetPositionX3D(m_x);
    return 0;
}
