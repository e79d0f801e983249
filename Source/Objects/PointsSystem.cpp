// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointsSystem.h"

#include <cmath>
#include <cstring>

#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"

namespace {
constexpr uint32_t kFvfXyzDiffuseTex1 = 322;

void LogPointsError(const wchar_t* text, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"%s", text);
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}
} // namespace

PointsSystem::PointsSystem(qelgame::CGameCore* core) : qelgame::CBaseGeometryObject(core) {}

PointsSystem::~PointsSystem()
{
    FreePoints();
}

void PointsSystem::FreePoints()
{
    for (SPointsParticle* p : m_points) delete p;
    m_points.clear();
    m_count = 0;
    m_capacity = 0;
    m_locked = nullptr;
    m_buffer.Release();
    m_texture.Release(1);
}

SPointsParticle* PointsSystem::GetPoint(int index) const
{
    return index >= 0 && index < m_count ? m_points[static_cast<size_t>(index)] : nullptr;
}

int PointsSystem::Create(const SPointsSystemSettings& settings)
{
    FreePoints();
    m_settings = settings;
    m_settings.TextureFile[99] = L'\0';
    m_capacity = settings.MaxPoints > 0 ? settings.MaxPoints : 0;
    m_count = 0;
    m_points.resize(static_cast<size_t>(m_capacity));
    for (auto& p : m_points) p = new SPointsParticle();
    if (m_settings.NoRender) return 1;

    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (!render || render->LoadTexture(m_settings.TextureFile, m_texture, 1, 0) < 0) {
        LogPointsError(L"No find texture for PointsSystem");
        return 0;
    }
    m_declaration = render->GetDeclarationID(L"XYZDiffuseTex1");
    if (m_declaration == -1) {
        LogPointsError(L"No find declaration XYZDiffuseTex1");
        return 0;
    }
    m_seting = render->GetRenderSetingID(L"MT_PARTICLE");
    if (m_seting == -1) {
        LogPointsError(L"No find render seting MT_PARTICLE");
        return 0;
    }
    const size_t bytes = static_cast<size_t>(m_capacity) * kVertsPerPoint * kVertexStride;
    if (m_capacity == 0 ||
        render->CreateVertexBuffer(bytes, kVertexStride, 0, kFvfXyzDiffuseTex1, 1, m_buffer) < 0) {
        LogPointsError(L"reate vertex buffer for particle.");
        return 0;
    }
    auto* base = static_cast<float*>(m_buffer.Lock());
    if (!base) {
        LogPointsError(L"Lock vertex buffer particle.");
        return 1;
    }
    WriteTextureCorners(base, m_capacity);
    m_buffer.Unlock();
    return 1;
}

void PointsSystem::WriteTextureCorners(float* base, int pointCount)
{
    static const float kUV[kVertsPerPoint][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < pointCount; ++i)
        for (int k = 0; k < kVertsPerPoint; ++k) {
            float* v = base + (static_cast<size_t>(i) * kVertsPerPoint + k) * 6;
            v[4] = kUV[k][0];
            v[5] = kUV[k][1];
        }
}

void PointsSystem::Emit(float x, float y, float z, float vx, float vy, float vz, float age, float spin)
{
    if (m_count >= m_capacity) return;
    SPointsParticle& p = *m_points[static_cast<size_t>(m_count)];
    p.Position = {x, y, z};
    p.Direction = {0, 0, 1};
    p.Velocity = {vx, vy, vz};
    p.Age = age;
    p.Spin = spin;
    p.Size = 5.0f;
    p.Width = -5.0f;
    p.Height = -5.0f;
    p.Color = 0x55FFFFFFu;
    p.LiveTime = m_settings.LiveTime;
    ++m_count;
}

void PointsSystem::Kill(int index)
{
    if (index < 0 || index >= m_count) return;
    std::swap(m_points[static_cast<size_t>(index)], m_points[static_cast<size_t>(m_count - 1)]);
    --m_count;
}

void PointsSystem::Clear()
{
    while (m_count > 0) Kill(m_count - 1);
}

void PointsSystem::Move(float dt)
{
    const float lifeTime = m_settings.LiveTime;
    for (int i = m_count - 1; i >= 0; --i) {
        SPointsParticle& p = *m_points[static_cast<size_t>(i)];
        p.Velocity += m_settings.Acceleration * dt;
        if (m_settings.Resistance > 0.0f) {
            const float s = p.Velocity.Length();
            p.Velocity -= p.Velocity * (m_settings.Resistance * s * dt);
        }
        p.Position += p.Velocity * dt;
        if (std::fabs(p.Spin) > 1e-05f) {
            const float a = p.Spin * dt;
            const float c = std::cos(a), s = std::sin(a);
            const float x = p.Direction.x, z = p.Direction.z;
            p.Direction.x = x * c + z * s;
            p.Direction.z = -x * s + z * c;
        }
        if (lifeTime > 0.0f) {
            p.Age += dt;
            if (p.LiveTime < p.Age) Kill(i);
        } else if (lifeTime < 0.0f) {
            p.Age -= dt;
            if (p.Age < p.LiveTime) p.Age = 0.0f;
        }
    }
    if (!m_settings.NoRender) FillVertexBuffer();
}

int PointsSystem::Update(float dt, qelgame::CMouseCursor* cursor)
{
    (void)cursor;
    Move(dt);
    return 0;
}
