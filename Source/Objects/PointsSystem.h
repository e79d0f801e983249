// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed pool of textured quads lying in the X-Z plane, moved by one
// acceleration and an optional drag; sized and coloured per point or by the
// owner's functions of the life fraction. No allocation after Create: records
// are recycled by swapping pointers, one vertex buffer holds every quad.
#include <vector>

#include "PointsSystemSettings.h"
#include "qelcore/Texture.h"
#include "qelcore/VertexBuffer.h"
#include "qelgame/BaseGeometryObject.h"

class PointsSystem : public qelgame::CBaseGeometryObject {
public:
    static constexpr int kVertsPerPoint = 6;
    static constexpr int kVertexStride = 24;

    explicit PointsSystem(qelgame::CGameCore* core = nullptr);
    ~PointsSystem() override;
    PointsSystem(const PointsSystem&) = delete;
    PointsSystem& operator=(const PointsSystem&) = delete;

    // 1 on success; 0 after logging a missing texture, declaration, setting or buffer.
    int Create(const SPointsSystemSettings& settings);
    // Dropped silently when the pool is full.
    void Emit(float x, float y, float z, float vx, float vy, float vz, float age, float spin);
    void Kill(int index);
    void Clear();
    void Move(float dt);

    using qelgame::CBaseGeometryObject::Load;
    int Load(int flags) override { (void)flags; return 1; }
    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    void SetAlpha(float alpha) override { m_alphaMul = alpha; }
    float GetAlpha() const override { return m_alphaMul; }
    // The system's own world matrix (the base's matrices are left alone).
    void SetWorldMatrix3D(const qelmath::Mat4& m) { m_world3D = m; }
    void SetPositionOffset(const qelmath::Vec3& offset) { m_offset = offset; }

    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    SPointsParticle* GetPoint(int index) const;
    const qelcore::CVertexBuffer& GetBuffer() const { return m_buffer; }
    const qelcore::CTexture& GetTexture() const { return m_texture; }

    // The life fraction of a point: 0 for a point that never ages.
    static float LifeFraction(const SPointsParticle& p);
    // A colour with its alpha scaled, every channel through a 0..1 fraction and back.
    static uint32_t ScaleColorAlpha(uint32_t argb, float alphaMul);

private:
    void FreePoints();
    void WriteTextureCorners(float* base, int pointCount);
    void FillVertexBuffer();
    void HalfExtents(const SPointsParticle& p, float t, float& w, float& h) const;
    void WritePoint(float* v, const SPointsParticle& p);
    void RenderModels();

    std::vector<SPointsParticle*> m_points;
    int m_declaration = -1;
    int m_seting = -1;
    float* m_locked = nullptr;
    qelcore::CVertexBuffer m_buffer;
    qelcore::CTexture m_texture;
    qelmath::Mat4 m_world3D;
    float m_alphaMul = 1.0f;
    int m_count = 0;
    int m_capacity = 0;
    SPointsSystemSettings m_settings;
    qelmath::Vec3 m_offset;
};
