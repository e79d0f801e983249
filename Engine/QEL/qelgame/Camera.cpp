// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/Camera.h"
#include <cmath>
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"

namespace qelgame {

using qelmath::Mat4;

CCamera::CCamera(CGameCore* core) : CBaseGeometryObject(core, nullptr) {}

void CCamera::SetDirection(const qelmath::Vec3& dir, const qelmath::Vec3& up) {
    // A zero-length vector is ignored, so LookAtLH never receives a zero look or up vector.
    if (dir.Length() > 0) m_look = dir;
    if (up.Length() > 0) m_lookUp = up;
}

int CCamera::Update(float, CMouseCursor*) {
    // Ignores dt and the cursor, rebuilds view and projection from the current fields on each
    // call, then pushes them to the renderer.
    m_view = Mat4::LookAtLH(m_position, m_position + m_look, m_lookUp);
    if (m_type == 0) {
        m_projection = Mat4::OrthoLH(m_fovX, m_fovY, m_near, m_far);
    } else {
        // The aspect is the ratio of the half-angle tangents; equal fovX and fovY give 1.
        float aspect = std::tan(m_fovX * 0.5f) / std::tan(m_fovY * 0.5f);
        m_projection = Mat4::PerspectiveFovLH(m_fovY, aspect, m_near, m_far);
    }
    Apply();
    return 0;
}

void CCamera::Apply() const {
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    // Without a core or a render system nothing is set.
    if (!render) return;
    render->SetTransform(qelcore::TS_VIEW, m_view);
    render->SetTransform(qelcore::TS_PROJECTION, m_projection);
}

} // namespace qelgame
