// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the frames: time, blending, the target's placement and vertices.
#include "MaxAnim.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Linear blend: f = 0 gives a, f = 1 gives b, and f = 0.25 gives three quarters of a plus a
// quarter of b.
qelmath::Vec3 Mix(const qelmath::Vec3& a, const qelmath::Vec3& b, float f)
{
    return a * (1.0f - f) + b * f;
}
} // namespace

// Restarts at time 0 and applies the first frame at once through a zero-length update, so the
// target is placed before the next tick.
void CMaxAnim::Play(int mode)
{
    m_time = 0.0f;
    m_mode = mode;
    Update(0.0f, nullptr);
}

// Does nothing without a target. The temporary frame only reuses its Vec3 accessors. Alpha is the
// record's alpha times the factor given to SetAlpha, so 0.8 × 0.5 gives 0.4.
void CMaxAnim::ApplyPlacement(const SMaxAnimFrameRecord& r)
{
    if (!m_target) return;
    SMaxAnimFrame f;
    f.rec = r;
    m_target->SetPosition3D(f.Position());
    m_target->SetDirection3D(f.Direction());
    m_target->SetUp3D(f.Up());
    m_target->SetScale(f.Scale());
    m_target->SetAlpha(m_alphaFactor * r.alpha);
}

// The mode is stopped before the update, so that update returns at once. The last frame's offset
// and placement are then applied unblended, and its vertices are not written.
void CMaxAnim::StopAtLastKey()
{
    m_time = 0.0f;
    m_mode = kStopped;
    Update(0.0f, nullptr);
    if (m_data.frames.empty()) return;
    const SMaxAnimFrame& last = m_data.frames.back();
    m_curU = last.rec.u;
    m_curV = last.rec.v;
    ApplyPlacement(last.rec);
}

int CMaxAnim::Update(float dt, qelgame::CMouseCursor* cursor)
{
    (void)cursor;
    // dt is scaled before the mode check, so at speed 0 time never advances.
    dt *= m_speed;
    if (m_mode == kStopped || m_mode == kFinished) return 0;
    m_time += dt;
    const float length = m_data.length;
    // Past the end, a once play finishes and resets time without applying the last frame. A hold
    // play freezes on the last key. A loop wraps: with length 2, time 2.5 becomes 0.5, and a
    // length of 0 or less wraps to 0.
    if (m_time > length) {
        if (m_mode == kOnce) {
            m_mode = kFinished;
            m_time = 0.0f;
            return 0;
        }
        if (m_mode == kOnceAndHold) {
            StopAtLastKey();
            return 0;
        }
        m_time = length > 0.0f ? std::fmod(m_time, length) : 0.0f;
    }
    ApplyFrame();
    return 0;
}

void CMaxAnim::ApplyFrame()
{
    const int n = m_data.FrameCount();
    if (n == 0) return;
    // The index truncates rate·time less 0.001: at rate 30 and time 0.1 this gives 2.999, so i =
    // 2.
    const float rate = static_cast<float>(m_data.frameRate);
    // Clamped as a float: a huge rate or time from a file must not overflow the cast.
    const int i = static_cast<int>(std::clamp(rate * m_time - 0.001f, 0.0f, static_cast<float>(n - 1)));
    // Continuing the example, f = (0.1 − 2/30)·30 = 1, so an exact frame boundary is reached as
    // the earlier frame fully blended into the next.
    const float f = std::clamp((m_time - static_cast<float>(i) / rate) * rate, 0.0f, 1.0f);
    // The last frame has no successor: it blends with itself.
    const SMaxAnimFrame& a = m_data.frames[static_cast<size_t>(i)];
    const SMaxAnimFrame& b = m_data.frames[static_cast<size_t>(std::min(i + 1, n - 1))];
    const float g = 1.0f - f;
    // Every field, direction and up included, is blended component by component. vertexSlot stays
    // zero.
    SMaxAnimFrameRecord r{};
    for (int k = 0; k < 3; ++k) {
        r.position[k] = g * a.rec.position[k] + f * b.rec.position[k];
        r.direction[k] = g * a.rec.direction[k] + f * b.rec.direction[k];
        r.up[k] = g * a.rec.up[k] + f * b.rec.up[k];
        r.scale[k] = g * a.rec.scale[k] + f * b.rec.scale[k];
    }
    r.alpha = g * a.rec.alpha + f * b.rec.alpha;
    // The blended offset is also kept in m_curU and m_curV, which Render reads.
    r.u = m_curU = g * a.rec.u + f * b.rec.u;
    r.v = m_curV = g * a.rec.v + f * b.rec.v;
    ApplyPlacement(r);
    // Vertices are written only when the earlier frame carries some. Otherwise the mesh keeps what
    // it last had.
    if (!a.vertices.empty()) WriteVertices(a, b, f);
}

void CMaxAnim::WriteVertices(const SMaxAnimFrame& a, const SMaxAnimFrame& b, float f)
{
    // Only a target that is a CBaseStaticObject with a vertex buffer 0 gets its vertices written.
    auto* model = dynamic_cast<qelgame::CBaseStaticObject*>(m_target);
    qelcore::CVertexBuffer* vb = model ? model->GetVertexBuffer(0) : nullptr;
    if (!vb) return;
    // Never more positions than the mesh holds, whatever the key data announce.
    const size_t count = std::min({a.vertices.size(), vb->GetSize() / 24,
                                   static_cast<size_t>(std::max(model->GetNumVertices(), 0))});
    // The buffer is read as 24-byte vertices with the position in the first 12 bytes. Only those
    // bytes are overwritten. Count is also capped by the buffer size: 1200 bytes allow at most 50
    // vertices.
    auto* bytes = static_cast<uint8_t*>(vb->Lock());
    if (!bytes) return;
    for (size_t k = 0; k < count; ++k) {
        // When b holds fewer vertices than a, the extra ones take a's position unblended.
        const qelmath::Vec3 p = k < b.vertices.size() ? Mix(a.vertices[k], b.vertices[k], f) : a.vertices[k];
        std::memcpy(bytes + k * 24, &p, sizeof p);
    }
    vb->Unlock();
}

int CMaxAnim::Render()
{
    // A finished play-once draws nothing, while a stopped animation still draws its target.
    if (m_mode == kFinished || !m_target) return 0;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    // For texture animation, row 2 of the stage-0 texture matrix carries (u, v) and state 24 is
    // set to 2, only while the target draws. Both are reset afterwards.
    const bool shift = m_data.textureAnimated && render;
    if (shift) {
        qelmath::Mat4 m;
        m.m[2][0] = m_curU;
        m.m[2][1] = m_curV;
        render->SetTransform(qelcore::TS_TEXTURE0, m);
        render->SetTextureStageState(0, 24, 2);
    }
    m_target->Render();
    if (shift) {
        render->SetTransform(qelcore::TS_TEXTURE0, qelmath::Mat4());
        render->SetTextureStageState(0, 24, 0);
    }
    return 0;
}
