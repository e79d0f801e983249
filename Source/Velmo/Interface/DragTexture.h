// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A static model whose texture slides across it (drifting water, fountains).
// The offset accumulates without wrap and is applied only while it draws.
#include "qelgame/StaticObject3D.h"

class CDragTexture : public qelgame::CStaticObject3D {
public:
    explicit CDragTexture(qelgame::CGameCore* core) : qelgame::CStaticObject3D(core) {}
    void SetSpeed(float speed) { m_speed = speed; }
    void ScrollTexture(float dt, int axis);   // axis 0: U, otherwise V
    int Render() override;
    float GetOffsetU() const { return m_matrix.m[2][0]; }
    float GetOffsetV() const { return m_matrix.m[2][1]; }

    float m_speed = 1.0f;
    qelmath::Mat4 m_matrix;   // third row holds the U and V offsets
};
