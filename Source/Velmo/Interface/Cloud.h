// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cloud sprite drifting right and wrapping back to the left edge.
#include "qelgame/StaticObject3D.h"

class CCloud : public qelgame::CStaticObject3D {
public:
    explicit CCloud(qelgame::CGameCore* core) : qelgame::CStaticObject3D(core) {}
    void SetSpeed(float speed) { m_speed = speed; }
    void SetDriftX(float x) { m_x = x; }
    float GetDriftX() const { return m_x; }
    int Update(float dt, qelgame::CMouseCursor* cursor) override;

    float m_x = 0.0f;
    float m_speed = 1.0f;
};
