// Drawing of the basic emitter: quads written into the vertex buffers, two passes.
#include "Emitters/BasicEmitter.h"

#include <algorithm>
#include <cmath>
#include "Particles/Particle.h"
#include "Particles/ParticleCollection.h"
#include "qelcore/RenderSystem.h"

namespace Embervane {

namespace {
constexpr int kVerticesPerQuad = 6;
constexpr int kPositionStride = 20;   // x, y, z, u, v

// v x 255 + 0.5 truncated, 255 at or above 1, 0 at or below 0; NaN (a runaway
// merge weight) gives 0. Written as two clamps so that it compiles without branches.
uint32_t ColorByte(float v)
{
    float c = v * 255.0f + 0.5f;
    c = c > 0.0f ? c : 0.0f;      // NaN fails the test and becomes 0
    c = c < 255.0f ? c : 255.0f;
    return static_cast<uint32_t>(c);
}

uint32_t Argb(float a, float r, float g, float b)
{
    return (ColorByte(a) << 24) | (ColorByte(r) << 16) | (ColorByte(g) << 8) | ColorByte(b);
}

} // namespace

void CBasicEmitter::LockVertices()
{
    m_lockedPositions = static_cast<uint8_t*>(m_positionBuffer.Lock());
    m_lockedColors = static_cast<uint32_t*>(m_colorBuffer.Lock());
    m_lockedOverlay = static_cast<uint32_t*>(m_overlayBuffer.Lock());
    m_lockedQuads = 0;
    if (!m_lockedPositions || !m_lockedColors || !m_lockedOverlay) {
        LogError(L"Lock vertex buffer particle.", __LINE__);
        return;
    }
    // Quads the three buffers can all take: writes never pass their ends.
    const size_t quads = std::min({m_positionBuffer.GetSize() / (kVerticesPerQuad * kPositionStride),
                                   m_colorBuffer.GetSize() / (kVerticesPerQuad * 4),
                                   m_overlayBuffer.GetSize() / (kVerticesPerQuad * 4)});
    m_lockedQuads = static_cast<int>(std::min(quads, static_cast<size_t>(kMaxParticlesCount)));
}

void CBasicEmitter::UnlockVertices()
{
    if (m_lockedPositions) m_positionBuffer.Unlock();
    if (m_lockedColors) m_colorBuffer.Unlock();
    if (m_lockedOverlay) m_overlayBuffer.Unlock();
    m_lockedPositions = nullptr;
    m_lockedColors = nullptr;
    m_lockedOverlay = nullptr;
    m_lockedQuads = 0;
}

void CBasicEmitter::setNewPos(CParticle* p, int& vertexIndex)
{
    if (!p || vertexIndex >= m_pool->Count()) return;
    const size_t quad = static_cast<size_t>(vertexIndex);
    const size_t first = quad * kVerticesPerQuad;
    if (vertexIndex < m_lockedQuads) {
        const float w = static_cast<float>(m_texture.width / 2) * p->Scale.x;
        const float h = static_cast<float>(m_texture.height / 2) * p->Scale.z;
        float c = 1.0f, s = 0.0f;
        if (p->Rotation != 0.0f) {
            c = std::cos(p->Rotation);
            s = std::sin(p->Rotation);
        }
        // Corner (a, b) lands at X = P.x - s a + c b, Z = P.z + c a + s b.
        const float sa = s * w, ca = c * w, cb = c * h, sb = s * h;
        const float px = p->Position.x, py = p->Position.y, pz = p->Position.z;
        const float corner[4][2] = {
            {px - sa + cb, pz + ca + sb},   // (+w, +h)
            {px - sa - cb, pz + ca - sb},   // (+w, -h)
            {px + sa - cb, pz - ca - sb},   // (-w, -h)
            {px + sa + cb, pz - ca + sb},   // (-w, +h)
        };
        static constexpr int kCornerOfVertex[kVerticesPerQuad] = {0, 1, 2, 2, 3, 0};
        const uint32_t normal = Argb(p->OpacityNormal, p->Color.Red, p->Color.Green, p->Color.Blue);
        const uint32_t overlay = Argb(p->OpacityOverlay, 1.0f, 1.0f, 1.0f);
        for (int k = 0; k < kVerticesPerQuad; ++k) {
            float* v = reinterpret_cast<float*>(m_lockedPositions + (first + k) * kPositionStride);
            v[0] = corner[kCornerOfVertex[k]][0];
            v[1] = py;
            v[2] = corner[kCornerOfVertex[k]][1];
            m_lockedColors[first + k] = normal;
            m_lockedOverlay[first + k] = overlay;
        }
    }
    ++vertexIndex;
}

bool CBasicEmitter::NeedOpacityNormalToRender() const
{
    for (const CParticle* p : m_live)
        if (p->OpacityNormal > 0.01f) return true;
    return false;
}

bool CBasicEmitter::NeedOpacityOverlayToRender() const
{
    for (const CParticle* p : m_live)
        if (p->OpacityOverlay > 0.01f) return true;
    return false;
}

int CBasicEmitter::Render()
{
    if (ParticleType == ParticleModelType) {
        for (CParticle* p : m_live)
            if (p->IsAlive) p->Render();
        return 0;
    }
    if (ParticleType != ParticleTextureType || !m_positionBuffer.IsValid()) return 0;
    qelcore::CRenderSystem* rs = RenderSystem();
    if (!rs) return 0;
    const bool normal = NeedOpacityNormalToRender();
    const bool overlay = NeedOpacityOverlayToRender();
    if (!normal && !overlay) return 0;

    // The particles' own opacities are in their vertex colours.
    const float savedAlpha = rs->GetGlobalAlpha();
    rs->SetGlobalAlpha(1.0f);
    const int triangles = 2 * static_cast<int>(m_live.size());
    rs->BindDeclaration(m_declarationId);
    rs->BindRenderSeting(m_normalSetingId, 1, 0);
    rs->SetVertexBuffer(0, &m_positionBuffer, 0);
    rs->SetVertexBuffer(1, &m_colorBuffer, 0);
    rs->SetRenderState(29, 0);
    rs->BindTexture(0, &m_texture);
    if (normal && rs->DrawPrimitive(qelcore::PT_TRIANGLELIST, 0, triangles) < 0)
        LogError(L"Render particle error...", __LINE__);
    if (overlay) {
        rs->BindDeclaration(m_declarationId);
        rs->BindRenderSeting(m_overlaySetingId, 1, 0);
        rs->SetVertexBuffer(1, &m_overlayBuffer, 0);
        if (rs->DrawPrimitive(qelcore::PT_TRIANGLELIST, 0, triangles) < 0)
            LogError(L"Render particle error...", __LINE__);
    }
    rs->SetGlobalAlpha(savedAlpha);
    return 0;
}

} // namespace Embervane
