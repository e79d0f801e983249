// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/InterfaceView.h"
#include "qelcore/RenderSystem.h"

namespace qelgame {

using qelmath::Mat4;
using qelmath::Vec3;

// The eye sits at y = 1000 above the origin, with +z as screen up.
Mat4 InterfaceView() { return Mat4::LookAtLH(Vec3(0, 1000, 0), Vec3(0, 0, 0), Vec3(0, 0, 1)); }

// Width is 1024 times the wide factor, for example 1.333 gives about 1365 units. A NaN or a factor
// below 1 fails the >= test and falls back to 1. The far plane at 1110 reaches past the plane y =
// 0, which lies 1000 units from the eye.
Mat4 InterfaceProjection(const qelcore::CRenderSystem* render) {
    float wide = render && render->IsWideMode() ? render->GetWideKoef() : 1.0f;
    if (!(wide >= 1.0f)) wide = 1.0f;
    return Mat4::OrthoLH(1024.0f * wide, 768.0f, 0.1f, 1110.0f);
}

// An inactive scope stores a null render, so neither the constructor nor the destructor touches
// the transforms.
CInterfaceViewScope::CInterfaceViewScope(qelcore::CRenderSystem* render, bool active)
    : m_render(active ? render : nullptr) {
    if (!m_render) return;
    m_view = m_render->GetTransform(qelcore::TS_VIEW);
    m_projection = m_render->GetTransform(qelcore::TS_PROJECTION);
    m_render->SetTransform(qelcore::TS_VIEW, InterfaceView());
    m_render->SetTransform(qelcore::TS_PROJECTION, InterfaceProjection(m_render));
}

// Restores the matrices saved by the constructor, not the defaults.
CInterfaceViewScope::~CInterfaceViewScope() {
    if (!m_render) return;
    m_render->SetTransform(qelcore::TS_VIEW, m_view);
    m_render->SetTransform(qelcore::TS_PROJECTION, m_projection);
}

} // namespace qelgame
