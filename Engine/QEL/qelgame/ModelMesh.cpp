// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/ModelMesh.h"
#include <cstring>
#include "qelcore/RenderSystem.h"

namespace qelgame {

// Direct3D FVF of SModelVertex: XYZ | DIFFUSE | TEX1.
constexpr int kModelFvf = 0x002 | 0x040 | 0x100;

CModelMesh::CModelMesh(qelcore::CRenderSystem* render, const SModelObject& object)
    : m_render(render), m_object(object) {}

CModelMesh::~CModelMesh() {
    ReleaseBuffer();
    ReleaseTexture();
}

qelcore::CVertexBuffer* CModelMesh::GetVertexBuffer(int subMesh) {
    if (subMesh != 0) return nullptr;
    if (!m_buffer) CreateBuffer();
    return m_buffer;
}

bool CModelMesh::CreateBuffer() {
    if (m_buffer) return true;
    if (!m_render || m_object.vertices.empty()) return false;
    size_t bytes = m_object.vertices.size() * sizeof(SModelVertex);
    m_buffer = m_render->CreateVertexBuffer(bytes, sizeof(SModelVertex), kModelFvf);
    if (!m_buffer) return false;
    if (void* p = m_buffer->Lock()) {
        std::memcpy(p, m_object.vertices.data(), bytes);
        m_buffer->Unlock();
    }
    return true;
}

void CModelMesh::ReleaseBuffer() {
    if (!m_buffer) return;
    // Keep what an animation wrote into the buffer for the next CreateBuffer.
    const auto& data = m_buffer->Data();
    if (data.size() == m_object.vertices.size() * sizeof(SModelVertex))
        std::memcpy(m_object.vertices.data(), data.data(), data.size());
    // Deleted directly: the buffer frees its device part only while the device lives,
    // so a model may outlive the render system.
    delete m_buffer;
    m_buffer = nullptr;
}

bool CModelMesh::LoadTexture(bool resident) {
    if (m_object.texture.empty()) return true;
    if (!m_texture.IsValid() &&
        (!m_render || m_render->LoadTexture(m_object.texture, m_texture, 1, 0) < 0 || !m_texture.IsValid()))
        return false;
    return !resident || m_texture.Load() >= 0;
}

void CModelMesh::ReleaseTexture() { m_texture.Release(); }

} // namespace qelgame
