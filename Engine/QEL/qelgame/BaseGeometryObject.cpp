// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/BaseGeometryObject.h"

#include <cmath>
#include <algorithm>

namespace qelgame {

using qelmath::Mat4;
using qelmath::Vec3;

CBaseGeometryObject::CBaseGeometryObject(CGameCore* core, CBaseGeometryObject* parent)
    : CBaseObject(core), m_parent(parent) {}

// Only marks the local matrix stale; it is rebuilt on the next world-matrix request.
void CBaseGeometryObject::ReInit() { Invalidate(); }

// A length at or below 1e-6 gives the zero vector, which UpdateMatrix tests to detect a degenerate
// direction or up.
static Vec3 Normalized(const Vec3& v) {
    float len = v.Length();
    return len > 1e-6f ? v * (1.0f / len) : Vec3();
}

void CBaseGeometryObject::UpdateMatrix() {
    Mat4 rotation;
    // The oriented basis: x is the direction, z is up with its part along x removed, y = z × x,
    // and the three axes fill the matrix rows. Example: direction (1,0,0) with up (1,0,0) leaves z
    // zero, so world z is used; x.z = 0 gives z = (0,0,1) and y = (0,1,0).
    if (m_oriented) {
        Vec3 x = Normalized(m_direction);
        if (x.Length() == 0.0f) x = Vec3(1, 0, 0);
        Vec3 z = m_up - x * m_up.Dot(x);
        z = Normalized(z);
        if (z.Length() == 0.0f) z = Normalized(std::abs(x.z) < 0.9f ? Vec3(0, 0, 1) - x * x.z : Vec3(0, 1, 0) - x * x.y);
        Vec3 y = z.Cross(x);
        rotation.m[0][0] = x.x; rotation.m[0][1] = x.y; rotation.m[0][2] = x.z;
        rotation.m[1][0] = y.x; rotation.m[1][1] = y.y; rotation.m[1][2] = y.z;
        rotation.m[2][0] = z.x; rotation.m[2][1] = z.y; rotation.m[2][2] = z.z;
    } else {
        rotation = Mat4::RotationX(m_angles.x) * Mat4::RotationY(m_angles.y) * Mat4::RotationZ(m_angles.z);
    }
    // Read left to right for a point: move the pivot to the origin, scale, rotate, then move back
    // and add the position. Example: pivot (10,0,0), scale 2, no rotation, zero position sends
    // (20,0,0) to (30,0,0) and keeps (10,0,0) fixed.
    m_local = Mat4::Translation(-m_pivot.x, -m_pivot.y, -m_pivot.z) *
              Mat4::Scaling(m_scale.x, m_scale.y, m_scale.z) * rotation *
              Mat4::Translation(m_pivot.x + m_position.x, m_pivot.y + m_position.y, m_pivot.z + m_position.z);
    m_dirty = false;
}

void CBaseGeometryObject::UpdateTempMatrix() {
    if (m_dirty) UpdateMatrix();
    // A parent always takes precedence over a matrix given through SetWorldMatrix3D; the parent's
    // world comes from GetWorldMatrix, so the whole chain up is recomputed.
    if (m_parent)
        m_world = m_local * m_parent->GetWorldMatrix();
    else
        m_world = m_hasOuterWorld ? m_local * m_outerWorld : m_local;
}

void CBaseGeometryObject::SetWorldMatrix3D(const Mat4& m) {
    // The outer world is never cleared here; it stays in effect for as long as there is no parent.
    m_outerWorld = m;
    m_hasOuterWorld = true;
}

const Mat4& CBaseGeometryObject::GetWorldMatrix() const {
    // The const_cast lets const callers get an up-to-date matrix; every call rebuilds the world
    // matrix.
    const_cast<CBaseGeometryObject*>(this)->UpdateTempMatrix();
    return m_world;
}

Vec3 CBaseGeometryObject::GetWorldPosition3D() const {
    return GetWorldMatrix().TransformPoint(Vec3());
}

void CBaseGeometryObject::SetPosition2D(float px, float py, float depth, int) {
    // Example: pixel (612, 84) gives x = 100, z = 300. A depth of 0 leaves y unchanged, and the
    // int argument is ignored.
    m_position.x = px - 512.0f;
    m_position.z = 384.0f - py;
    if (depth != 0.0f) m_position.y = depth;
    Invalidate();
}

qelmath::Vec2 CBaseGeometryObject::GetPosition2D() const {
    // The inverse of SetPosition2D; y is dropped.
    return {m_position.x + 512.0f, 384.0f - m_position.z};
}

void CBaseGeometryObject::SetPosition3D(const Vec3& p) { m_position = p; Invalidate(); }
void CBaseGeometryObject::SetPositionX3D(float x) { m_position.x = x; Invalidate(); }
void CBaseGeometryObject::SetPositionY3D(float y) { m_position.y = y; Invalidate(); }
void CBaseGeometryObject::SetPositionZ3D(float z) { m_position.z = z; Invalidate(); }
void CBaseGeometryObject::AddPosition3D(const Vec3& d) { m_position += d; Invalidate(); }
void CBaseGeometryObject::AddPositionX3D(float d) { m_position.x += d; Invalidate(); }
void CBaseGeometryObject::AddPositionZ3D(float d) { m_position.z += d; Invalidate(); }

void CBaseGeometryObject::SetPivot(const Vec3& p) { m_pivot = p; Invalidate(); }
void CBaseGeometryObject::KorectOpornPoint2D(float px, float py, float depth, int, int) {
    // Uses the same pixel mapping as SetPosition2D, but depth is always written to y, even when it
    // is 0; the int arguments are ignored.
    SetPivot(Vec3(px - 512.0f, depth, 384.0f - py));
}
void CBaseGeometryObject::KorectOpornPoint3D(const Vec3& p, int) { SetPivot(p); }

void CBaseGeometryObject::SetScale(const Vec3& s) { m_scale = s; Invalidate(); }
void CBaseGeometryObject::SetScaleX(float s) { m_scale.x = s; Invalidate(); }
void CBaseGeometryObject::SetScaleY(float s) { m_scale.y = s; Invalidate(); }
void CBaseGeometryObject::SetScaleZ(float s) { m_scale.z = s; Invalidate(); }

// Setting any angle leaves oriented mode; the direction and up are kept but ignored until
// SetDirection3D or SetUp3D.
void CBaseGeometryObject::SetAngleAxisX(float rad) { m_angles.x = rad; m_oriented = false; Invalidate(); }
void CBaseGeometryObject::SetAngleAxisY(float rad) { m_angles.y = rad; m_oriented = false; Invalidate(); }
void CBaseGeometryObject::SetAngleAxisZ(float rad) { m_angles.z = rad; m_oriented = false; Invalidate(); }
void CBaseGeometryObject::ResetRotation() {
    m_angles = Vec3();
    m_oriented = false;
    m_direction = Vec3(1, 0, 0);
    m_up = Vec3(0, 0, 1);
    Invalidate();
}
void CBaseGeometryObject::SetDirection3D(const Vec3& dir) { m_direction = dir; m_oriented = true; Invalidate(); }
void CBaseGeometryObject::SetDirectionXZ(float dx, float dz) {
    // Returning early keeps the current angle; atan2(0, 0) would otherwise reset it to 0.
    if (dx == 0.0f && dz == 0.0f) return;
    // Example: (1, 0) gives pi/2 and (0, 1) gives 0 about the y axis.
    SetAngleAxisY(std::atan2(dx, dz));
}
// Setting only up also switches to oriented mode, using the current direction.
void CBaseGeometryObject::SetUp3D(const Vec3& up) { m_up = up; m_oriented = true; Invalidate(); }

float CBaseGeometryObject::GetDrawAlpha() const {
    float a = DrawAlpha(m_alpha);
    // Each factor is clamped before multiplying: own 0.5 under a parent of 0.8 gives 0.4.
    return m_parent ? a * m_parent->GetDrawAlpha() : a;
}

} // namespace qelgame
