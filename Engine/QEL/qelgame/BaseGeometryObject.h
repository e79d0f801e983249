// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An object with a place in space: position, scale, rotation, anchor (pivot)
// and a parent whose world matrix it follows. Interface space is 1024 x 768
// units with the origin at the screen centre, x right, z up, y depth.
#include "qelgame/BaseObject.h"
#include "qelmath/Vec.h"

namespace qelgame {

class CBaseGeometryObject : public CBaseObject {
public:
    explicit CBaseGeometryObject(CGameCore* core, CBaseGeometryObject* parent = nullptr);

    // Matrix updates: UpdateMatrix rebuilds the local matrix, then UpdateTempMatrix
    // combines it with the parent's into the world matrix.
    virtual void UpdateMatrix();
    virtual void UpdateTempMatrix();
    virtual void ReInit();

    // Screen pixels (origin top-left, 1024 x 768) to interface space:
    // x = px - 512, z = 384 - py. A non-zero depth sets y.
    virtual void SetPosition2D(float px, float py, float depth = 0.0f, int flag = 1);
    qelmath::Vec2 GetPosition2D() const;
    virtual void SetPosition3D(const qelmath::Vec3& p);
    void SetPosition3D(float x, float y, float z) { SetPosition3D(qelmath::Vec3(x, y, z)); }
    void SetPosition(float x, float y, float z) { SetPosition3D(qelmath::Vec3(x, y, z)); }
    void SetPositionX3D(float x);
    void SetPositionY3D(float y);
    void SetPositionZ3D(float z);
    void SetPositionX(float x) { SetPositionX3D(x); }
    void SetPositionY(float y) { SetPositionY3D(y); }
    void SetPositionZ(float z) { SetPositionZ3D(z); }
    void AddPosition3D(const qelmath::Vec3& d);
    void AddPosition(float x, float y, float z) { AddPosition3D(qelmath::Vec3(x, y, z)); }
    void AddPositionX3D(float dx);
    void AddPositionZ3D(float dz);
    const qelmath::Vec3& GetPosition3D(int flag = 0) const { (void)flag; return m_position; }
    // World position (parent included).
    qelmath::Vec3 GetWorldPosition3D() const;

    // Anchor: the point scale and rotation turn about (interface space).
    void SetPivot(const qelmath::Vec3& p);
    const qelmath::Vec3& GetPivot() const { return m_pivot; }
    void KorectOpornPoint2D(float px, float py, float depth = 0.0f, int a = 1, int b = 1);
    void KorectOpornPoint2D(const qelmath::Vec2& p, int a = 1, int b = 1) { KorectOpornPoint2D(p.x, p.y, 0.0f, a, b); }
    void KorectOpornPoint3D(const qelmath::Vec3& p, int a = 1);

    virtual void SetScale(const qelmath::Vec3& s);
    void SetScale(float x, float y, float z) { SetScale(qelmath::Vec3(x, y, z)); }
    virtual void SetScaleX(float s);
    virtual void SetScaleY(float s);
    virtual void SetScaleZ(float s);
    const qelmath::Vec3& GetScale() const { return m_scale; }
    float GetScaleX() const { return m_scale.x; }
    float GetScaleY() const { return m_scale.y; }
    float GetScaleZ() const { return m_scale.z; }

    // Rotation in radians about the object's own axes (applied X, then Y, then Z).
    void SetAngleAxisX(float rad);
    void SetAngleAxisY(float rad);
    void SetAngleAxisZ(float rad);
    float GetAngleAxisX() const { return m_angles.x; }
    float GetAngleAxisY() const { return m_angles.y; }
    float GetAngleAxisZ() const { return m_angles.z; }
    void RotateAxisX(float rad) { SetAngleAxisX(m_angles.x + rad); }
    void RotateAxisY(float rad) { SetAngleAxisY(m_angles.y + rad); }
    void RotateAxisZ(float rad) { SetAngleAxisZ(m_angles.z + rad); }
    void ResetRotation();
    // Orientation: the model's +x axis along dir, +z along up (when set they
    // replace the angles until ResetRotation).
    void SetDirection3D(const qelmath::Vec3& dir);
    // Turns a flat map model in its plane so that its +z runs along (dx, 0, dz): a turn
    // about the depth axis y, so the model never goes edge-on. A zero direction leaves it.
    void SetDirectionXZ(float dx, float dz);
    void SetUp3D(const qelmath::Vec3& up);
    void SetDirection2D(float x, float y, float z) { SetDirection3D(qelmath::Vec3(x, y, z)); }
    const qelmath::Vec3& GetDirection3D() const { return m_direction; }

    // Places the object's own transform in the given world, as a parent's
    // world would (a parent, when there is one, still decides).
    void SetWorldMatrix3D(const qelmath::Mat4& m);
    const qelmath::Mat4& GetWorldMatrix() const;
    const qelmath::Mat4& GetWorldMatrix2D() const { return GetWorldMatrix(); }

    // 0 = drawn in the current 3D view, non-zero = drawn in the interface's 2D view.
    virtual void SetRender2D(int on) { m_render2D = on ? 1 : 0; }
    int GetRender2D() const { return m_render2D; }

    CBaseGeometryObject* GetParent() const { return m_parent; }
    void SetParent(CBaseGeometryObject* parent) { m_parent = parent; Invalidate(); }

    // The alpha a draw uses: own alpha times the parent's, clamped.
    virtual float GetDrawAlpha() const;

protected:
    void Invalidate() { m_dirty = true; }

    CBaseGeometryObject* m_parent;
    qelmath::Vec3 m_position;
    qelmath::Vec3 m_scale{1, 1, 1};
    qelmath::Vec3 m_angles;
    qelmath::Vec3 m_pivot;
    qelmath::Vec3 m_direction{1, 0, 0};
    qelmath::Vec3 m_up{0, 0, 1};
    bool m_oriented = false;
    int m_render2D = 1;
    mutable bool m_dirty = true;
    bool m_hasOuterWorld = false;
    qelmath::Mat4 m_outerWorld;
    mutable qelmath::Mat4 m_local;
    mutable qelmath::Mat4 m_world;
};

} // namespace qelgame
