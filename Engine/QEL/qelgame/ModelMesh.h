// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawable form of one model object, shared by reference between copies
// of a static object: its vertex buffer and texture are released once, when
// the last owner goes.
#include <memory>
#include <string>
#include "qelcore/Texture.h"
#include "qelgame/ModelFile.h"

namespace qelcore { class CRenderSystem; class CVertexBuffer; }

namespace qelgame {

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
    // Null when the object has no texture or it is not loaded.
    const qelcore::CTexture* GetTexture() const { return m_texture.IsValid() ? &m_texture : nullptr; }

    bool CreateBuffer();     // true when the buffer exists afterwards
    void ReleaseBuffer();    // keeps a copy of the bytes for the next CreateBuffer
    // True when there is no texture to load or it loaded; resident: its
    // pixels on the device too (a load may have only noted the picture).
    bool LoadTexture(bool resident = true);
    void ReleaseTexture();
    bool HasBuffer() const { return m_buffer != nullptr; }

private:
    qelcore::CRenderSystem* m_render;
    SModelObject m_object;
    qelcore::CVertexBuffer* m_buffer = nullptr;
    qelcore::CTexture m_texture;   // copies share the device texture
};

} // namespace qelgame
