// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/ModelAnimation3D.h"
#include <cmath>
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/GameCore.h"

namespace qelgame {

CModelAnimation3D::CModelAnimation3D(CGameCore* core, CBaseGeometryObject* parent) : CBaseStaticObject(core, parent) {}

static const SVertexAnimation* FindAnimation(CGameCore* core, const std::wstring& name) {
    CAnimModelManager* manager = core ? core->GetAnimModelManager() : nullptr;
    return manager ? manager->Find(name) : nullptr;
}

int CModelAnimation3D::LoadAnimation(const std::wstring& name, int flags, int) {
    Release(0);
    const SVertexAnimation* anim = FindAnimation(m_core, name);
    if (!anim) {
        qelcore::LogError(qelcore::FormatWide(L"Vertex animation %s not loaded", name.c_str()));
        return 0;
    }
    m_anim = anim;
    // The mesh keeps its own copy of frame 0, so WriteFrame can overwrite the buffer without
    // touching the library's frames; the object then stays stopped at time 0 until Start.
    m_mesh = std::make_shared<CModelMesh>(m_core ? m_core->GetRender() : nullptr, anim->frames[0]);
    m_name = name;
    m_position = anim->frames[0].position;
    Invalidate();
    m_loadedFlags = 3;
    Load(flags | 3);
    m_time = 0;
    m_playing = false;
    return 1;
}

const std::wstring& CModelAnimation3D::GetAnimationName() const {
    static const std::wstring kNone;
    return m_anim ? m_anim->name : kNone;
}

bool CModelAnimation3D::Start(const std::wstring& name, bool loop) {
    const SVertexAnimation* anim = FindAnimation(m_core, name);
    // Only frame 0 is compared with the mesh's vertex count; restarting resets time to 0 and
    // writes frame 0 at once.
    if (!anim || !m_mesh || anim->frames[0].vertices.size() != static_cast<size_t>(m_mesh->GetNumVertices()))
        return false;
    m_anim = anim;
    m_loop = loop;
    m_playing = true;
    m_time = 0;
    WriteFrame();
    return true;
}

bool CModelAnimation3D::PlayBlendLoop(const std::wstring& name, bool loop, bool, float, void*, void*) {
    return Start(name, loop);
}

bool CModelAnimation3D::PlayBlend(const std::wstring& name, int once, int, float, int, int) {
    // once == 0 is the only value that loops; the blend arguments of both entry points are
    // ignored.
    return Start(name, once == 0);
}

int CModelAnimation3D::Update(float dt, CMouseCursor*) {
    if (!m_playing || !m_anim) return 0;
    if (std::isfinite(dt) && dt > 0) m_time += dt;
    float length = m_anim->frameTime * static_cast<float>(m_anim->frames.size());
    // A one-shot play stops at the start of the last frame: 10 frames of 0.1 s give length 1.0 and
    // time clamps at 0.9, so frame 9 is blended with itself.
    if (!m_loop && m_time >= length - m_anim->frameTime) {
        m_time = length - m_anim->frameTime;
        m_playing = false;
    }
    WriteFrame();
    return 0;
}

void CModelAnimation3D::WriteFrame() {
    qelcore::CVertexBuffer* vb = m_mesh ? m_mesh->GetVertexBuffer(0) : nullptr;
    if (!vb || !m_anim) return;
    size_t count = m_anim->frames.size();
    float f = m_time / m_anim->frameTime;
    size_t i0 = static_cast<size_t>(std::floor(f)) % count;
    // Looping blends the last frame back into frame 0; otherwise the next index is capped at the
    // last frame.
    size_t i1 = m_loop ? (i0 + 1) % count : std::min(i0 + 1, count - 1);
    // Time 0.25 at 0.1 s per frame gives f 2.5, so frames 2 and 3 are blended half and half.
    float t = f - std::floor(f);
    const auto& a = m_anim->frames[i0].vertices;
    const auto& b = m_anim->frames[i1].vertices;
    auto* out = static_cast<SModelVertex*>(vb->Lock());
    if (!out) return;
    // Only positions are written, so colour and UV keep what the buffer holds; the count is
    // bounded by frame i0's size and the buffer's capacity.
    size_t n = std::min(a.size(), vb->GetSize() / sizeof(SModelVertex));
    for (size_t i = 0; i < n; ++i) {
        out[i].x = a[i].x + (b[i].x - a[i].x) * t;
        out[i].y = a[i].y + (b[i].y - a[i].y) * t;
        out[i].z = a[i].z + (b[i].z - a[i].z) * t;
    }
    vb->Unlock();
}

} // namespace qelgame
