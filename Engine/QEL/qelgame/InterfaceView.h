// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface's fixed view: an orthographic camera above the x-z plane at
// y = 1000 looking down -y with +z up, 1024 x 768 units (wider in wide mode).
#include "qelmath/Vec.h"

namespace qelcore { class CRenderSystem; }

namespace qelgame {

qelmath::Mat4 InterfaceView();
qelmath::Mat4 InterfaceProjection(const qelcore::CRenderSystem* render);

// Sets the interface view and projection for its lifetime when active, and
// restores the previous ones afterwards.
class CInterfaceViewScope {
public:
    CInterfaceViewScope(qelcore::CRenderSystem* render, bool active);
    ~CInterfaceViewScope();
    CInterfaceViewScope(const CInterfaceViewScope&) = delete;
    CInterfaceViewScope& operator=(const CInterfaceViewScope&) = delete;
private:
    qelcore::CRenderSystem* m_render;
    qelmath::Mat4 m_view, m_projection;
};

} // namespace qelgame
