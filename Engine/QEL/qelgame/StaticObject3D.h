// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model by file and object name. Copies share the mesh and texture (reference
// counted); each copy keeps its own transform, alpha and texture settings.
#include <memory>
#include <string>
#include "qelcore/Types.h"
#include "qelgame/BaseGeometryObject.h"
#include "qelgame/ModelMesh.h"

namespace qelgame {

class CBaseStaticObject : public CBaseGeometryObject {
public:
    explicit CBaseStaticObject(CGameCore* core, CBaseGeometryObject* parent = nullptr);
    ~CBaseStaticObject() override;
    CBaseStaticObject(const CBaseStaticObject&) = default;
    CBaseStaticObject& operator=(const CBaseStaticObject&) = default;

    // 1 when loaded, 0 on failure. The object takes the model's authored position.
    // flags: 0x1 geometry, 0x2 textures, 0x8 loader flag; textures load in any case.
    virtual int LoadModel(const std::wstring& file, const std::wstring& objectName, int flags, int b = 0);

    using CBaseGeometryObject::Load;
    int Load(int flags) override;       // re-creates what UnLoad released
    int UnLoad(int flags) override;     // 0x1 the buffer, 0x2 the texture
    void Release(int flags = 0) override;
    void ReInit() override;

    int Render() override;
    // Additive second pass with alpha x strength.
    int RenderAsOverlay(float strength);
    // The model flat in one colour (texture alpha kept); alpha times the colour's alpha.
    int RenderShadow(int a, int b, float alpha, qelcore::DWORD_COLOR color);
    // Cropped instead of stretched along x by the x scale, depth test on.
    int RenderTruncateTexture();

    // Puts a texture on the model (shared with the given one); null restores the model's own.
    void SetTexture(const qelcore::CTexture* tex, int stage = 0);
    const qelcore::CTexture* GetTexture(int stage = 0) const;
    // Texture-0 transform applied to the UVs when drawing (on top of the render
    // system's current texture-0 transform).
    void SetTextureTransform(const qelmath::Mat4& m) { m_texTransform = m; }
    void SetTextureOffset(float du, float dv);
    const qelmath::Mat4& GetTextureTransform() const { return m_texTransform; }

    bool IsLoaded() const { return m_mesh != nullptr; }
    const std::wstring& GetModelFile() const { return m_file; }
    CModelMesh* GetMesh() const { return m_mesh.get(); }
    // First sub-mesh vertex buffer (stride 24); null when not loaded.
    qelcore::CVertexBuffer* GetVertexBuffer(int subMesh = 0) const;
    int GetNumVertices() const;
    long MeshUseCount() const { return m_mesh.use_count(); }

    // Bounding box of the mesh, in world space when world != 0 (else local).
    void GetAABBox(qelmath::Vec3& min, qelmath::Vec3& max, int world = 1) const;
    float GetBoundingWidth() const;
    // Brings the matrices up to date before positions are read.
    void Prepare() { UpdateTempMatrix(); }
    // The model's +x axis in world space.
    qelmath::Vec3 GetFacing() const;

protected:
    int Draw(int mode, float alphaFactor, qelcore::DWORD_COLOR flatColor);

    std::shared_ptr<CModelMesh> m_mesh;
    std::wstring m_file;
    qelcore::CTexture m_replacement;   // empty: the model's own
    qelmath::Mat4 m_texTransform;
    int m_loadedFlags = 0;
    bool m_noting = false;   // LoadModel's own Load: the texture is noted, not decoded
};

class CStaticObject3D : public CBaseStaticObject {
public:
    explicit CStaticObject3D(CGameCore* core, CBaseGeometryObject* parent = nullptr)
        : CBaseStaticObject(core, parent) {}
    CStaticObject3D(const CStaticObject3D&) = default;
    CStaticObject3D& operator=(const CStaticObject3D&) = default;
};

} // namespace qelgame
