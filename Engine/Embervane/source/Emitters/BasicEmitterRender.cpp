// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the basic emitter: quads written into the vertex buffers, two passes.
#include "Emitters/BasicEmitter.h"

#include <algorithm>
#include <cmath>
#include "Emitters/QuadWriter.h"
#include "Particles/Particle.h"
#include "Particles/ParticleModel.h"
#include "Particles/ParticleCollection.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"

namespace Embervane {

namespace {
constexpr int kVerticesPerQuad = CQuadWriter::kVerticesPerQuad;
constexpr int kPositionStride = CQuadWriter::kPositionStride;
} // namespace

// Locks the smallest of three counts: the quads all three buffers can hold, the quads asked for,
// and kMaxParticlesCount. For example, buffers with room for 500 quads and 300 asked for lock 300.
// m_lockedQuads is set only after all three locks succeed, so after any failure QuadWriter gives a
// writer for 0 quads.
void CBasicEmitter::LockVertices(size_t wanted)
{
    // Quads the three buffers can all take: writes never pass their ends.
    const size_t fit = std::min({m_positionBuffer.GetSize() / (kVerticesPerQuad * kPositionStride),
                                 m_colorBuffer.GetSize() / (kVerticesPerQuad * 4),
                                 m_overlayBuffer.GetSize() / (kVerticesPerQuad * 4)});
    // A frame writes at most the quads of the particles live now, straight
    // into the device's memory where it can map it (no copy of our own).
    const size_t quads = std::min({fit, wanted, static_cast<size_t>(kMaxParticlesCount)});
    m_lockedPositions = static_cast<uint8_t*>(m_positionBuffer.LockInPlace(quads * kVerticesPerQuad * kPositionStride));
    m_lockedColors = static_cast<uint32_t*>(m_colorBuffer.LockInPlace(quads * kVerticesPerQuad * 4));
    m_lockedOverlay = static_cast<uint32_t*>(m_overlayBuffer.LockInPlace(quads * kVerticesPerQuad * 4));
    m_lockedQuads = 0;
    // A lock that did succeed keeps its pointer, so UnlockVertices still releases that buffer.
    if (!m_lockedPositions || !m_lockedColors || !m_lockedOverlay) {
        qelcore::LogError(L"Lock vertex buffer particle.");
        return;
    }
    m_lockedQuads = static_cast<int>(quads);
}

// Unlocks only the buffers whose lock succeeded, then clears the pointers; setNewPos reads null
// pointers as no frame in progress. With overlay false the overlay buffer is unlocked with a size
// of 0, as no overlay colours were written.
void CBasicEmitter::UnlockVertices(size_t quads, bool overlay)
{
    // Only the bytes written this frame go to the device.
    if (m_lockedPositions) m_positionBuffer.Unlock(quads * kVerticesPerQuad * kPositionStride);
    if (m_lockedColors) m_colorBuffer.Unlock(quads * kVerticesPerQuad * 4);
    if (m_lockedOverlay) m_overlayBuffer.Unlock(overlay ? quads * kVerticesPerQuad * 4 : 0);
    m_lockedPositions = nullptr;
    m_lockedColors = nullptr;
    m_lockedOverlay = nullptr;
    m_lockedQuads = 0;
}

CQuadWriter CBasicEmitter::QuadWriter() const
{
    return CQuadWriter(m_lockedPositions, m_lockedColors, m_lockedOverlay, m_lockedQuads, m_texture.GetWidth(),
                       m_texture.GetHeight());
}

// Writes one quad at index vertexIndex and moves the index on. Inside UpdateParticles the write
// joins the frame's lock; otherwise it locks vertexIndex + 1 quads itself, so index 4 locks 5
// quads and writes the fifth.
void CBasicEmitter::setNewPos(CParticle* p, int& vertexIndex)
{
    // A null particle or an index outside the pool writes nothing and leaves the index where it
    // was.
    if (!p || vertexIndex < 0 || vertexIndex >= m_pool->Count()) return;
    // Outside the frame's update the buffers are locked for this one write.
    const bool own = !m_lockedPositions && m_positionBuffer.IsValid();
    const size_t quads = static_cast<size_t>(vertexIndex) + 1;
    if (own) LockVertices(quads);
    const CQuadWriter writer = QuadWriter();
    if (vertexIndex < writer.Quads()) writer.Write(*p, static_cast<size_t>(vertexIndex));
    // m_lockedQuads is read before UnlockVertices zeroes it; after a failed lock it is 0, so the
    // unlock sizes are 0.
    if (own) UnlockVertices(static_cast<size_t>(m_lockedQuads), true);
    ++vertexIndex;
}

namespace {
bool AnyAbove(const float* v, size_t n, float threshold)
{
    for (size_t i = 0; i < n; ++i)
        if (v[i] > threshold) return true;
    return false;
}
} // namespace

bool CBasicEmitter::NeedOpacityNormalToRender() const
{
    RecordsIn();
    return AnyAbove(m_arrays.Field(SParticleBlock::OpacityNormal), m_arrays.Size(), 0.01f);
}

bool CBasicEmitter::NeedOpacityOverlayToRender() const
{
    RecordsIn();
    // UpdateParticles sets this after a frame found no overlay opacity, which spares the scan.
    if (m_overlayZero) return false;
    return AnyAbove(m_arrays.Field(SParticleBlock::OpacityOverlay), m_arrays.Size(), 0.01f);
}

// Model particles are drawn one by one from the field arrays. Texture particles take up to two
// passes over the buffers UpdateParticles filled, normal then overlay, each only when some
// particle's opacity for it exceeds 0.01. Every path returns 0.
int CBasicEmitter::Render()
{
    if (ParticleType == ParticleModelType) {
        RecordsIn();
        const SParticleBlock b = m_arrays.All();
        for (size_t i = 0; i < b.count; ++i) {
            using F = SParticleBlock;
            CParticleModel::Draw(m_model, {b.f[F::PX][i], b.f[F::PY][i], b.f[F::PZ][i]},
                                 {b.f[F::SX][i], b.f[F::SY][i], b.f[F::SZ][i]}, b.f[F::Rotation][i],
                                 b.smoothing[i] != 0, b.f[F::OpacityNormal][i], b.f[F::OpacityOverlay][i]);
        }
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
    // Two triangles per live particle: 100 particles draw 200 triangles.
    const int triangles = 2 * static_cast<int>(m_arrays.Size());
    rs->BindDeclaration(m_declarationId);
    rs->BindRenderSeting(m_normalSetingId, 1, 0);
    rs->SetVertexBuffer(0, &m_positionBuffer, 0);
    rs->SetVertexBuffer(1, &m_colorBuffer, 0);
    rs->SetRenderState(29, 0);
    rs->BindTexture(0, &m_texture);
    if (normal && rs->DrawPrimitive(qelcore::PT_TRIANGLELIST, 0, triangles) < 0)
        qelcore::LogError(L"Render particle error...");
    // Only stream 1 is swapped; the positions in stream 0 and the texture stay bound from the
    // normal pass.
    if (overlay) {
        rs->BindDeclaration(m_declarationId);
        rs->BindRenderSeting(m_overlaySetingId, 1, 0);
        rs->SetVertexBuffer(1, &m_overlayBuffer, 0);
        if (rs->DrawPrimitive(qelcore::PT_TRIANGLELIST, 0, triangles) < 0)
            qelcore::LogError(L"Render particle error...");
    }
    rs->SetGlobalAlpha(savedAlpha);
    return 0;
}

} // namespace Embervane
