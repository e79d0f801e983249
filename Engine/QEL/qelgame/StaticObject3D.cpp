// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/StaticObject3D.h"
#include <algorithm>
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelDraw.h"

namespace qelgame {

using qelmath::Vec3;

CBaseStaticObject::CBaseStaticObject(CGameCore* core, CBaseGeometryObject* parent)
    : CBaseGeometryObject(core, parent) {}

CBaseStaticObject::~CBaseStaticObject() = default;

// A null core gives a null render system, which makes Load skip buffer creation and Draw return 0.
static qelcore::CRenderSystem* RenderOf(CGameCore* core) { return core ? core->GetRender() : nullptr; }

// Release runs first, so a failed load leaves no mesh and m_loadedFlags at 0, while m_file already
// names the new file.
int CBaseStaticObject::LoadModel(const std::wstring& file, const std::wstring& objectName, int flags, int) {
    Release(0);
    m_file = file;
    auto model = CModelFile::Open(file, m_core ? m_core->GetFileSystem() : nullptr);
    if (!model) {
        qelcore::LogError(qelcore::FormatWide(L"Load model file %s", file.c_str()));
        return 0;
    }
    const SModelObject* object = model->Find(objectName);
    if (!object || object->vertices.empty()) {
        qelcore::LogError(qelcore::FormatWide(L"Model %s not found in %s", objectName.c_str(), file.c_str()));
        return 0;
    }
    // A new shared mesh is created, so copies made before this call keep the old one.
    m_mesh = std::make_shared<CModelMesh>(RenderOf(m_core), *object);
    m_name = objectName;
    m_position = object->position;
    Invalidate();
    // Bits 1 and 2 are always set, so ReInit later reloads both the buffer and the texture.
    m_loadedFlags = flags | 3;
    // The model's picture waits for the object's Load(2) (its screen shown) or its first draw.
    m_noting = true;
    // While m_noting is set, LoadTexture receives false. The flag is cleared afterwards so that
    // every later Load passes true.
    Load(3);
    m_noting = false;
    return 1;
}

int CBaseStaticObject::Load(int flags) {
    if (!m_mesh) return 0;
    bool ok = true;
    // CreateBuffer runs before `ok` is tested. Without a render system the step is skipped and ok
    // stays true. A texture failure below only logs a warning and does not change the result.
    if ((flags & 1) && RenderOf(m_core)) ok = m_mesh->CreateBuffer() && ok;
    if (flags & 2) {
        if (!m_mesh->LoadTexture(!m_noting))
            qelcore::LogWarning(qelcore::FormatWide(L"Texture %s of model %s", m_mesh->Object().texture.c_str(),
                                                    m_name.c_str()));
    }
    // The flags are recorded even when CreateBuffer failed.
    m_loadedFlags |= flags & 3;
    return ok ? 1 : 0;
}

int CBaseStaticObject::UnLoad(int flags) {
    if (!m_mesh) return 0;
    // A shared mesh stays loaded for the other owners.
    if (m_mesh.use_count() == 1) {
        if (flags & 1) m_mesh->ReleaseBuffer();
        if (flags & 2) m_mesh->ReleaseTexture();
    }
    // The bits are cleared even when a shared mesh kept its buffer, so this copy stops drawing,
    // because Draw needs bit 1.
    m_loadedFlags &= ~(flags & 3);
    return 1;
}

void CBaseStaticObject::Release(int) {
    m_mesh.reset();
    // The replacement texture is dropped too, so a later load starts with the model's own texture.
    m_replacement.Release();
    m_loadedFlags = 0;
}

void CBaseStaticObject::ReInit() {
    CBaseGeometryObject::ReInit();
    // Only what was loaded before is reloaded: m_loadedFlags 3 reloads the buffer and texture, 1
    // only the buffer.
    if (m_mesh) Load(m_loadedFlags & 3);
}

void CBaseStaticObject::SetTexture(const qelcore::CTexture* tex, int stage) {
    // Only stage 0 is kept; other stages are ignored here and give null in GetTexture.
    if (stage != 0) return;
    if (tex) m_replacement = *tex;
    else m_replacement.Release();
}

const qelcore::CTexture* CBaseStaticObject::GetTexture(int stage) const {
    if (stage != 0) return nullptr;
    if (m_replacement.IsValid()) return &m_replacement;
    return m_mesh ? m_mesh->GetTexture() : nullptr;
}

void CBaseStaticObject::SetTextureOffset(float du, float dv) {
    // Starts from a default Mat4, so any matrix set by SetTextureTransform is dropped; du and dv
    // go into row 2, columns 0 and 1.
    m_texTransform = qelmath::Mat4();
    m_texTransform.m[2][0] = du;
    m_texTransform.m[2][1] = dv;
}

qelcore::CVertexBuffer* CBaseStaticObject::GetVertexBuffer(int subMesh) const {
    return m_mesh ? m_mesh->GetVertexBuffer(subMesh) : nullptr;
}

int CBaseStaticObject::GetNumVertices() const { return m_mesh ? m_mesh->GetNumVertices() : 0; }

int CBaseStaticObject::Draw(int mode, float alphaFactor, qelcore::DWORD_COLOR flatColor) {
    if (!m_visible || !m_mesh || !(m_loadedFlags & 1)) return 0;
    auto* render = RenderOf(m_core);
    if (!render) return 0;
    SDrawRequest r;
    qelcore::CVertexBuffer* vb = m_mesh->GetVertexBuffer(0);
    // The buffer's data is used only when its size equals vertex count times sizeof(SModelVertex);
    // otherwise the model object's own vertex array is drawn.
    if (vb && vb->GetSize() == m_mesh->Object().vertices.size() * sizeof(SModelVertex))
        r.vertices = reinterpret_cast<const SModelVertex*>(vb->Data().data());
    else
        r.vertices = m_mesh->Object().vertices.data();
    r.count = m_mesh->GetNumVertices();
    // The texture is passed only while the texture bit is loaded.
    r.texture = (m_loadedFlags & 2) ? GetTexture(0) : nullptr;
    r.world = GetWorldMatrix();
    r.uvTransform = m_texTransform;
    r.pass = static_cast<EDrawPass>(mode);
    r.flatColor = flatColor;
    // The Flat pass ignores the object's draw alpha, so only alphaFactor applies.
    r.alpha = (r.pass == EDrawPass::Flat ? 1.0f : GetDrawAlpha()) * alphaFactor;
    // The x scale is clamped to 0..1: 1.5 gives 1, 0.4 stays 0.4.
    r.truncateU = std::clamp(m_scale.x, 0.0f, 1.0f);
    r.interfaceView = m_render2D != 0;
    return DrawModel(render, r);
}

int CBaseStaticObject::Render() { return Draw(static_cast<int>(EDrawPass::Normal), 1.0f, 0); }
int CBaseStaticObject::RenderAsOverlay(float strength) {
    return Draw(static_cast<int>(EDrawPass::Additive), DrawAlpha(strength), 0);
}
int CBaseStaticObject::RenderShadow(int, int, float alpha, qelcore::DWORD_COLOR color) {
    // Alpha is DrawAlpha(alpha) times the colour's alpha byte over 255; color 0x80000000 gives
    // about 0.502 times DrawAlpha(alpha).
    return Draw(static_cast<int>(EDrawPass::Flat), DrawAlpha(alpha) * static_cast<float>(color >> 24) / 255.0f, color);
}
int CBaseStaticObject::RenderTruncateTexture() { return Draw(static_cast<int>(EDrawPass::Truncate), 1.0f, 0); }

void CBaseStaticObject::GetAABBox(Vec3& min, Vec3& max, int world) const {
    // Without a mesh the box collapses to one point: the world position, or the origin for a local
    // box.
    if (!m_mesh) { min = max = world ? GetWorldPosition3D() : Vec3(); return; }
    const auto& o = m_mesh->Object();
    if (!world) { min = o.boxMin; max = o.boxMax; return; }
    const auto& m = GetWorldMatrix();
    // Bits 0, 1 and 2 of i pick min or max on x, y and z for each of the 8 corners. The
    // componentwise min and max of the transformed corners enclose the rotated box.
    for (int i = 0; i < 8; ++i) {
        Vec3 c((i & 1) ? o.boxMax.x : o.boxMin.x, (i & 2) ? o.boxMax.y : o.boxMin.y, (i & 4) ? o.boxMax.z : o.boxMin.z);
        Vec3 p = m.TransformPoint(c);
        if (i == 0) { min = max = p; continue; }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
}

// The width along world x of the world-space box.
float CBaseStaticObject::GetBoundingWidth() const {
    Vec3 a, b;
    GetAABBox(a, b, 1);
    return b.x - a.x;
}

// TransformNormal maps the direction only, so the object's translation has no effect.
Vec3 CBaseStaticObject::GetFacing() const { return GetWorldMatrix().TransformNormal(Vec3(1, 0, 0)); }

} // namespace qelgame
