// SPDX-License-Identifier: GPL-3.0-or-later
#include "DragTexture.h"

#include "qelcore/D3DStateTable.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"

void CDragTexture::ScrollTexture(float dt, int axis)
{
    // The offset grows by speed times dt on each call. It never wraps, so it keeps growing for as
    // long as scrolling goes on.
    const float d = m_speed * dt;
    if (axis)
        m_matrix.m[2][1] += d;
    else
        m_matrix.m[2][0] += d;
}

int CDragTexture::Render()
{
    qelcore::CRenderSystem* rs = m_core ? m_core->GetRender() : nullptr;
    if (rs) {
        // With TTFF_COUNT2 the texture matrix transforms two coordinates, and row 2 acts as their
        // translation.
        rs->SetTransform(qelcore::TS_TEXTURE0, m_matrix);
        rs->SetTextureStageState(0, qelcore::TSS_TEXTURETRANSFORMFLAGS, qelcore::TTFF_COUNT2);
    }
    qelgame::CStaticObject3D::Render();
    if (rs) {
        // Objects drawn afterwards must not be shifted.
        rs->SetTransform(qelcore::TS_TEXTURE0, qelmath::Mat4::Identity());
        // Both the matrix and the flag are restored, because the render states are shared by
        // everything drawn next.
        rs->SetTextureStageState(0, qelcore::TSS_TEXTURETRANSFORMFLAGS, qelcore::TTFF_DISABLE);
    }
    return 0;
}
