// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The camera: an orthographic (type 0: FovX x FovY units) or perspective
// (type 1: FovX and FovY as angles in radians) view. Update
// builds the view and projection and sets them on the render system.
#include "qelgame/BaseGeometryObject.h"

namespace qelgame {

class CCamera : public CBaseGeometryObject {
public:
    explicit CCamera(CGameCore* core);

    void SetProjectionType(int type) { m_type = type; }
    int GetProjectionType() const { return m_type; }
    // Orthographic: the view's width and height in units. Perspective: angles in radians.
    void SetFovX(float v) { m_fovX = v; }
    void SetFovY(float v) { m_fovY = v; }
    void SetNearDist(float d) { m_near = d; }
    void SetFarDist(float d) { m_far = d; }
    float GetFovX() const { return m_fovX; }
    float GetFovY() const { return m_fovY; }
    float GetNearDist() const { return m_near; }
    float GetFarDist() const { return m_far; }
    // Looking along dir with the given up vector.
    void SetDirection(const qelmath::Vec3& dir, const qelmath::Vec3& up);
    const qelmath::Vec3& GetLookDirection() const { return m_look; }
    const qelmath::Vec3& GetUp() const { return m_lookUp; }

    // Builds the matrices and sets them as the render system's view and projection.
    int Update(float dt, CMouseCursor* cursor) override;
    void Apply() const;
    const qelmath::Mat4& GetViewMatrix() const { return m_view; }
    const qelmath::Mat4& GetProjectionMatrix() const { return m_projection; }

private:
    int m_type = 0;
    float m_fovX = 1024, m_fovY = 768, m_near = 0.1f, m_far = 1110;
    qelmath::Vec3 m_look{0, -1, 0}, m_lookUp{0, 0, 1};
    qelmath::Mat4 m_view, m_projection;
};

} // namespace qelgame
