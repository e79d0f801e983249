// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointsSystem.h"

#include <cmath>
#include <cstring>

#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"

namespace {
constexpr uint32_t kFvfXyzDiffuseTex1 = 322;

// The default argument is evaluated at each call site, so where is taken from the caller's failing
// check rather than from inside this helper.
void LogPointsError(const wchar_t* text, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"%s", text);
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5, which becomes 128, and
// anything from 1 up gives 255.
uint32_t FractionToByte(float f)
{
    if (f >= 1.0f) return 255;
    if (f <= 0.0f) return 0;
    return static_cast<uint32_t>(f * 255.0f + 0.5f);
}
} // namespace

PointsSystem::PointsSystem(qelgame::CGameCore* core) : qelgame::CBaseGeometryObject(core) {}

PointsSystem::~PointsSystem()
{
    // Records, buffer and texture are all released through FreePoints, the same path Create takes
    // before it rebuilds.
    FreePoints();
}

void PointsSystem::FreePoints()
{
    // The pool owns every record up to capacity, spare ones included, so all are deleted; the
    // Model pointers inside them are not.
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
    // Only live points can be reached: indexes past m_count hold spare records and give nullptr.
    return index >= 0 && index < m_count ? m_points[static_cast<size_t>(index)] : nullptr;
}

int PointsSystem::Create(const SPointsSystemSettings& settings)
{
    // Create may be called again, so the old pool, buffer and texture are released first.
    FreePoints();
    m_settings = settings;
    // Forcing the last slot to zero keeps the 100-wide name terminated even when the owner filled
    // every slot.
    m_settings.TextureFile[99] = L'\0';
    // A negative MaxPoints gives an empty pool, and every record is allocated here so that Emit
    // never allocates.
    m_capacity = settings.MaxPoints > 0 ? settings.MaxPoints : 0;
    m_count = 0;
    m_points.resize(static_cast<size_t>(m_capacity));
    for (auto& p : m_points) p = new SPointsParticle();
    // A NoRender pool gets no texture or buffer, because its points draw their own Model in
    // RenderModels.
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
    // Each point takes six vertices of 24 bytes, which is 144 bytes, so 10 points take 1440. An
    // empty pool fails here with the buffer message.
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
    // The texture corners are written once. FillVertexBuffer later rewrites position and colour,
    // and rewrites u only when a FrameFunc is set, so v keeps the value set here.
    WriteTextureCorners(base, m_capacity);
    m_buffer.Unlock();
    return 1;
}

void PointsSystem::WriteTextureCorners(float* base, int pointCount)
{
    // u is 0 on vertices 0, 1 and 5 and 1 on vertices 2, 3 and 4, the same corners that take lo
    // and hi in WritePoint.
    static const float kUV[kVertsPerPoint][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < pointCount; ++i)
        for (int k = 0; k < kVertsPerPoint; ++k) {
            // Each vertex is six floats (x, y, z, colour bits, u, v), so the float offset is
            // (point * 6 + corner) * 6.
            float* v = base + (static_cast<size_t>(i) * kVertsPerPoint + k) * 6;
            v[4] = kUV[k][0];
            v[5] = kUV[k][1];
        }
}

void PointsSystem::Emit(float x, float y, float z, float vx, float vy, float vz, float age, float spin)
{
    // When the pool is full, the point is dropped without notice.
    if (m_count >= m_capacity) return;
    SPointsParticle& p = *m_points[static_cast<size_t>(m_count)];
    p.Position = {x, y, z};
    p.Direction = {0, 0, 1};
    p.Velocity = {vx, vy, vz};
    p.Age = age;
    p.Spin = spin;
    // Width and Height of -5 fail the > 0 tests in HalfExtents, so the quad is a square of
    // half-size Size unless a function overrides it.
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
    // Swapping instead of erasing keeps the record in the pool: the dead one moves to slot m_count
    // - 1, outside the live range, and the next Emit reuses it. The order of live points is not
    // kept.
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
    // Walking backwards means Kill swaps in the last live point, which this step has already
    // moved, so no point is skipped or moved twice.
    for (int i = m_count - 1; i >= 0; --i) {
        SPointsParticle& p = *m_points[static_cast<size_t>(i)];
        p.Velocity += m_settings.Acceleration * dt;
        if (m_settings.Resistance > 0.0f) {
            // Drag grows with the square of speed: Resistance 0.1, speed 10 and dt 0.1 take 10%
            // off the velocity in this step.
            const float s = p.Velocity.Length();
            p.Velocity -= p.Velocity * (m_settings.Resistance * s * dt);
        }
        p.Position += p.Velocity * dt;
        if (std::fabs(p.Spin) > 1e-05f) {
            // Turns Direction about the Y axis by Spin * dt radians and leaves y untouched.
            const float a = p.Spin * dt;
            const float c = std::cos(a), s = std::sin(a);
            const float x = p.Direction.x, z = p.Direction.z;
            p.Direction.x = x * c + z * s;
            p.Direction.z = -x * s + z * c;
        }
        // With LiveTime > 0 a point ages until it passes its own LiveTime and is then killed. With
        // LiveTime < 0 Age counts down and snaps back to 0 once it is below the limit: a limit of
        // -2 runs 0, -0.5, ..., -2.1, then 0. With LiveTime 0 Age never changes.
        if (lifeTime > 0.0f) {
            p.Age += dt;
            if (p.LiveTime < p.Age) Kill(i);
        } else if (lifeTime < 0.0f) {
            p.Age -= dt;
            if (p.Age < p.LiveTime) p.Age = 0.0f;
        }
    }
    // The vertices are refilled on every Move, so Render draws the positions from the last Move.
    if (!m_settings.NoRender) FillVertexBuffer();
}

int PointsSystem::Update(float dt, qelgame::CMouseCursor* cursor)
{
    (void)cursor;
    Move(dt);
    return 0;
}

// Filling the quads of the live points and drawing them.
float PointsSystem::LifeFraction(const SPointsParticle& p)
{
    // A point that never ages has no life fraction to speak of: 0, never 0/0.
    return p.LiveTime == 0.0f ? 0.0f : p.Age / p.LiveTime;
}

uint32_t PointsSystem::ScaleColorAlpha(uint32_t argb, float alphaMul)
{
    // k is 1/255. Only alpha is scaled, and the colour channels come back from the round trip
    // unchanged. Alpha 0x80 with alphaMul 0.5 gives 128/255 * 0.5 = 0.251, which rounds to 64.
    const float k = 0.003921569f;
    const uint32_t a = FractionToByte(static_cast<float>(argb >> 24) * k * alphaMul);
    const uint32_t r = FractionToByte(static_cast<float>((argb >> 16) & 0xFF) * k);
    const uint32_t g = FractionToByte(static_cast<float>((argb >> 8) & 0xFF) * k);
    const uint32_t b = FractionToByte(static_cast<float>(argb & 0xFF) * k);
    return a << 24 | r << 16 | g << 8 | b;
}

void PointsSystem::HalfExtents(const SPointsParticle& p, float t, float& w, float& h) const
{
    // SizeFunc replaces the per-point sizes, and WidthFunc and HeightFunc then override each axis
    // on top of either source.
    if (m_settings.SizeFunc) {
        w = h = m_settings.SizeFunc(t);
    } else {
        w = h = p.Size;
        if (p.Width > 0.0f) w = p.Width;
        if (p.Height > 0.0f) h = p.Height;
    }
    if (m_settings.WidthFunc) w = m_settings.WidthFunc(t);
    if (m_settings.HeightFunc) h = m_settings.HeightFunc(t);
}

void PointsSystem::WritePoint(float* v, const SPointsParticle& p)
{
    const float t = LifeFraction(p);
    float w = 0.0f, h = 0.0f;
    HalfExtents(p, t, w, h);
    const uint32_t color = ScaleColorAlpha(m_settings.ColorFunc ? m_settings.ColorFunc(t) : p.Color, m_alphaMul);
    float lo = 0.0f, hi = 0.0f;
    if (m_settings.FrameFunc) {
        // Frames sit side by side across u: FrameCount 4 with frame 2 gives lo 0.5 and hi 0.75. A
        // FrameCount below 1 counts as 1.
        const float n = static_cast<float>(m_settings.FrameCount < 1 ? 1 : m_settings.FrameCount);
        hi = static_cast<float>(m_settings.FrameFunc(t) + 1) / n;
        lo = hi - 1.0f / n;
    }
    const float us[kVertsPerPoint] = {lo, lo, hi, hi, hi, lo};
    const qelmath::Vec3& d = p.Direction;
    const qelmath::Vec3 o = m_offset + p.Position;
    for (int k = 0; k < kVertsPerPoint; ++k, v += 6) {
        // The corner signs for vertices 0 to 5 are (+w,+h), (+w,-h), (-w,-h), (-w,-h), (-w,+h) and
        // (+w,+h), which make two triangles sharing a diagonal.
        const float a = (k == 0 || k == 1 || k == 5) ? w : -w;
        const float b = (k == 0 || k == 4 || k == 5) ? h : -h;
        // b runs along Direction and a along (-d.z, 0, d.x). With Direction (0,0,1) a corner sits
        // at (o.x - a, o.y, o.z + b).
        v[0] = o.x - d.z * a + d.x * b;
        v[1] = o.y + d.y * b;
        v[2] = o.z + d.x * a + d.z * b;
        // The colour's bits go unchanged into the fourth float slot, which is the 4-byte colour
        // field of the 24-byte vertex.
        std::memcpy(&v[3], &color, sizeof color);
        if (m_settings.FrameFunc) v[4] = us[k];
    }
}

void PointsSystem::FillVertexBuffer()
{
    // Nothing is written when there is no buffer, as in NoRender mode or after Create failed.
    if (!m_buffer.IsValid()) return;
    m_locked = static_cast<float*>(m_buffer.Lock());
    if (!m_locked) {
        LogPointsError(L"Lock vertex buffer particle.");
        return;
    }
    // Only live points are written, and the quads past m_count keep stale data that is not drawn.
    for (int i = 0; i < m_count; ++i)
        WritePoint(m_locked + static_cast<size_t>(i) * kVertsPerPoint * 6, *m_points[static_cast<size_t>(i)]);
    m_buffer.Unlock();
    m_locked = nullptr;
}

void PointsSystem::RenderModels()
{
    for (int i = 0; i < m_count; ++i) {
        const SPointsParticle& p = *m_points[static_cast<size_t>(i)];
        if (!p.Model) continue;
        float w = 0.0f, h = 0.0f;
        const float t = LifeFraction(p);
        HalfExtents(p, t, w, h);
        const uint32_t color = m_settings.ColorFunc ? m_settings.ColorFunc(t) : p.Color;
        p.Model->SetPosition3D(p.Position);
        p.Model->SetDirection3D(p.Direction);
        p.Model->SetScale(w, 1.0f, h);
        // Alpha here is the raw top byte over 255 times m_alphaMul, without the byte rounding of
        // the sprite path.
        p.Model->SetAlpha(static_cast<float>(color >> 24) / 255.0f * m_alphaMul);
        p.Model->Render();
    }
}

int PointsSystem::Render()
{
    if (m_count == 0) return 0;
    if (m_settings.NoRender) {
        RenderModels();
        return 0;
    }
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (!render || !m_buffer.IsValid()) return 0;
    // The camera's view and projection go back after the draw.
    const qelmath::Mat4 view = render->GetTransform(qelcore::TS_VIEW);
    const qelmath::Mat4 projection = render->GetTransform(qelcore::TS_PROJECTION);
    render->SetTransform(qelcore::TS_WORLD, m_world3D);
    render->BindDeclaration(m_declaration);
    render->BindRenderSeting(m_seting, 1, 0);
    render->SetVertexBuffer(0, &m_buffer, 0);
    render->SetRenderState(29, 0);
    render->BindTexture(0, &m_texture);
    // Two triangles per live point.
    if (render->DrawPrimitive(qelcore::PT_TRIANGLELIST, 0, 2 * m_count) < 0)
        LogPointsError(L"Render particle.");
    render->SetTransform(qelcore::TS_VIEW, view);
    render->SetTransform(qelcore::TS_PROJECTION, projection);
    render->SetRenderState(137, 1);
    render->SetRenderState(19, 5);
    render->SetRenderState(20, 6);
    return 0;
}
