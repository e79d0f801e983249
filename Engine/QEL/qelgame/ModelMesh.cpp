#include "qelgame/ModelMesh.h"
#include <cstring>
#include "qelcore/RenderSystem.h"

namespace qelgame {

// Direct3D FVF of SModelVertex: XYZ | DIFFUSE | TEX1.
constexpr int kModelFvf = 0x002 | 0x040 | 0x100;

CTextureRef::CTextureRef(qelcore::CRenderSystem* render, qelcore::CTexture* tex) : m_render(render), m_tex(tex) {}
CTextureRef::CTextureRef(const CTextureRef& o) : m_render(o.m_render), m_tex(o.m_tex) {
    if (m_tex && m_render) m_render->AddRefTexture(m_tex);
}
CTextureRef& CTextureRef::operator=(const CTextureRef& o) {
    if (this != &o) {
        if (o.m_tex && o.m_render) o.m_render->AddRefTexture(o.m_tex);
        Reset();
        m_render = o.m_render;
        m_tex = o.m_tex;
    }
    return *this;
}
CTextureRef::~CTextureRef() { Reset(); }
void CTextureRef::Reset() {
    if (m_tex && m_render) m_render->ReleaseTexture(m_tex);
    m_tex = nullptr;
}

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
    if (m_render) m_render->ReleaseVertexBuffer(m_buffer);
    m_buffer = nullptr;
}

bool CModelMesh::LoadTexture() {
    if (m_texture || m_object.texture.empty()) return true;
    if (!m_render) return false;
    qelcore::CTexture* tex = nullptr;
    m_render->LoadTexture(m_object.texture, tex, 1, 0);
    if (!tex) return false;
    m_texture = CTextureRef(m_render, tex);
    return true;
}

void CModelMesh::ReleaseTexture() { m_texture.Reset(); }

} // namespace qelgame
