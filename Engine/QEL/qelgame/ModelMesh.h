#pragma once
// The drawable form of one model object, shared by reference between copies
// of a static object: its vertex buffer and texture are released once, when
// the last owner goes.
#include <memory>
#include <string>
#include "qelgame/ModelFile.h"

namespace qelcore { class CRenderSystem; class CVertexBuffer; class CTexture; }

namespace qelgame {

// A counted texture reference: copies add a reference, destruction releases one.
class CTextureRef {
public:
    CTextureRef() = default;
    CTextureRef(qelcore::CRenderSystem* render, qelcore::CTexture* tex);  // adopts one reference
    CTextureRef(const CTextureRef& o);
    CTextureRef& operator=(const CTextureRef& o);
    ~CTextureRef();
    void Reset();
    qelcore::CTexture* Get() const { return m_tex; }
    explicit operator bool() const { return m_tex != nullptr; }
private:
    qelcore::CRenderSystem* m_render = nullptr;
    qelcore::CTexture* m_tex = nullptr;
};

class CModelMesh {
public:
    CModelMesh(qelcore::CRenderSystem* render, const SModelObject& object);
    ~CModelMesh();
    CModelMesh(const CModelMesh&) = delete;
    CModelMesh& operator=(const CModelMesh&) = delete;

    const SModelObject& Object() const { return m_object; }
    // Vertex buffer of the (single) sub-mesh; stride 24, positions first.
    qelcore::CVertexBuffer* GetVertexBuffer(int subMesh = 0);
    int GetNumVertices() const { return static_cast<int>(m_object.vertices.size()); }
    qelcore::CTexture* GetTexture() const { return m_texture.Get(); }

    bool CreateBuffer();     // true when the buffer exists afterwards
    void ReleaseBuffer();    // keeps a copy of the bytes for the next CreateBuffer
    bool LoadTexture();      // true when there is no texture to load or it loaded
    void ReleaseTexture();
    bool HasBuffer() const { return m_buffer != nullptr; }

private:
    qelcore::CRenderSystem* m_render;
    SModelObject m_object;
    qelcore::CVertexBuffer* m_buffer = nullptr;
    CTextureRef m_texture;
};

} // namespace qelgame
