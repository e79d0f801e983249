// SPDX-License-Identifier: GPL-3.0-or-later
// Resources of the basic emitter: the texture or model, the particles and
// the vertex buffers, loaded, reloaded after a device reset and released.
#include "Emitters/BasicEmitter.h"

#include "Emitters/QuadWriter.h"
#include "Particles/ParticleCollection.h"
#include "Particles/ParticleModel.h"
#include "Particles/ParticleTexture.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace Embervane {

namespace {
constexpr uint32_t kFvfPositionTex1 = 258;
constexpr uint32_t kFvfDiffuse = 64;
constexpr int kManagedPool = 1;
// Six vertices of 20 bytes per particle; 20 is the stride given to CreateVertexBuffer and the size
// of the five floats InitVertices writes per vertex.
constexpr size_t kPositionBytesPerParticle = 6 * 20;
// Six 4-byte colours per particle, one per vertex.
constexpr size_t kColorBytesPerParticle = 6 * 4;
} // namespace

// Resets the particles and timers, drops the pool and, with LoadParticlesAndBuffers, reloads it. A
// model type replaces the model and returns 1 even when loading failed, after logging. A texture
// type returns 0 at the first of texture, declaration or render settings that fails, and only with
// LoadParticlesAndBuffers builds the buffers. Any other type returns 1 with nothing loaded.
int CBasicEmitter::InitializeParticlesBuffer(unsigned flags)
{
    // An empty file name is only logged; the loads below go ahead with it.
    if (FileName.empty())
        qelcore::LogError(qelcore::FormatWide(L"BasicEmitter->InitializeParticlesBuffer(), File name or model name is "
                                              L"not correct! %s, Model: %s", FileName.c_str(), ModelName.c_str()));
    ClearParticle();
    m_effectTime = 0.0f;
    m_workEnd = false;
    m_pool->UnLoad();
    if (flags & LoadParticlesAndBuffers) m_pool->Load();

    if (ParticleType == ParticleModelType) {
        // LoadModel allocates a new object, so the old one is deleted first.
        delete m_model;
        m_model = nullptr;
        if (!LoadModel(FileName, ModelName, flags))
            qelcore::LogError(qelcore::FormatWide(L"BasicEmitter->InitializeParticlesBuffer(), Error loading file: %s, "
                                                  L"Model: %s", FileName.c_str(), ModelName.c_str()));
        if (flags & LoadParticlesAndBuffers) FillPool();
        return 1;
    }
    if (ParticleType != ParticleTextureType) return 1;

    qelcore::CRenderSystem* rs = RenderSystem();
    // Released before loading, so a failed load leaves no old texture behind.
    m_texture.Release();
    if (!rs || rs->LoadTexture(FileName, m_texture, 1, 0) < 0) {
        qelcore::LogError(L"No find texture for PointsSystem");
        return 0;
    }
    if ((m_declarationId = rs->GetDeclarationID(L"XYZTex1_Diffuse")) == -1) {
        qelcore::LogError(L"No find declaration XYZDiffuseTex1");
        return 0;
    }
    if ((m_normalSetingId = rs->GetRenderSetingID(L"MT_PARTICLE")) == -1) {
        qelcore::LogError(L"No find render seting MT_PARTICLE");
        return 0;
    }
    if ((m_overlaySetingId = rs->GetRenderSetingID(L"MT_PARTICLE_OVERLAY")) == -1) {
        qelcore::LogError(L"No find render seting MT_PARTICLE_OVERLAY");
        return 0;
    }
    if (!(flags & LoadParticlesAndBuffers)) return 1;
    FillPool();
    if (!CreateBuffers()) return 0;
    InitVertices();
    return 1;
}

// Adds empty slots until the pool refuses more, then sizes the field arrays to the slots held. The
// last positions are reset only when the slot count changed, so they survive a reload of the same
// size.
void CBasicEmitter::FillPool()
{
    // Slots only: the fields live in the arrays, records are made when asked for.
    while (m_pool->IsAddParticle()) m_pool->AddParticle(nullptr);
    const size_t n = static_cast<size_t>(m_pool->Held());
    m_arrays.Allocate(n);
    if (m_lastPosition.size() != n) m_lastPosition.assign(n, qelmath::Vec3());
}

// Replaces all three buffers, sized from the pool: 100 particles give 12000 bytes of positions and
// 2400 for each colour buffer. A pool of 0 or less makes no buffers and still returns 1; any
// failed creation releases all three.
int CBasicEmitter::CreateBuffers()
{
    ReleaseBuffers();
    qelcore::CRenderSystem* rs = RenderSystem();
    // Sizes in size_t: the pool size comes from a data file.
    const size_t n = static_cast<size_t>(m_pool->Count() > 0 ? m_pool->Count() : 0);
    if (n == 0) return 1;  // nothing to draw, nothing to create
    const bool ok = rs &&
        rs->CreateVertexBuffer(n * kPositionBytesPerParticle, 20, 0, kFvfPositionTex1, kManagedPool,
                               m_positionBuffer) >= 0 &&
        rs->CreateVertexBuffer(n * kColorBytesPerParticle, 4, 0, kFvfDiffuse, kManagedPool, m_colorBuffer) >= 0 &&
        rs->CreateVertexBuffer(n * kColorBytesPerParticle, 4, 0, kFvfDiffuse, kManagedPool, m_overlayBuffer) >= 0;
    if (!ok) {
        qelcore::LogError(L"\u0421reate vertex buffer for particle.");
        ReleaseBuffers();
        return 0;
    }
    return 1;
}

void CBasicEmitter::InitVertices()
{
    auto* pos = static_cast<float*>(m_positionBuffer.Lock());
    auto* col = static_cast<uint32_t*>(m_colorBuffer.Lock());
    auto* ovl = static_cast<uint32_t*>(m_overlayBuffer.Lock());
    if (!pos || !col || !ovl) qelcore::LogError(L"Lock vertex buffer particle.");
    // The vertex count comes from the position buffer; the colour writes are checked against their
    // own buffers' sizes.
    const size_t vertices = m_positionBuffer.GetSize() / 20;
    for (size_t i = 0; i < vertices; ++i) {
        // Six vertices per quad: vertex 7 is k = 1 of the second quad, and its UV comes from the
        // corner the table gives for k.
        const size_t k = i % 6;
        if (pos) {
            float* v = pos + i * 5;
            v[0] = v[1] = v[2] = 0.0f;
            const int corner = CQuadWriter::kCornerOfVertex[k];
            v[3] = CQuadWriter::kCornerU[corner];
            v[4] = CQuadWriter::kCornerV[corner];
        }
        if (col && i < m_colorBuffer.GetSize() / 4) col[i] = 0x88888888u;
        if (ovl && i < m_overlayBuffer.GetSize() / 4) ovl[i] = 0xFFFFFFFFu;
    }
    if (pos) m_positionBuffer.Unlock();
    if (col) m_colorBuffer.Unlock();
    if (ovl) m_overlayBuffer.Unlock();
}

void CBasicEmitter::ReleaseBuffers()
{
    m_positionBuffer.Release();
    m_overlayBuffer.Release();
    m_colorBuffer.Release();
}

// On failure the object is deleted and m_model set to null, so no half-loaded model stays; on
// success it takes the parent SetModelParent stored.
int CBasicEmitter::LoadModel(const std::wstring& file, const std::wstring& modelName, unsigned flags)
{
    m_model = new qelgame::CStaticObject3D(m_core);
    if (m_model->LoadModel(file, modelName, static_cast<int>(flags), 0) <= 0) {
        delete m_model;
        m_model = nullptr;
        qelcore::LogError(qelcore::FormatWide(L"BasicEmitter->LoadModel(), Error loading File: %s, Model: %s",
                                              file.c_str(), modelName.c_str()));
        return 0;
    }
    m_model->SetParent(m_modelParent);
    return 1;
}

// Unlike InitializeParticlesBuffer, keeps the live particles and the looked-up IDs; buffers are
// created only when none exist.
int CBasicEmitter::Load(int flags)
{
    if (flags & LoadParticlesAndBuffers) m_pool->Load();
    if (ParticleType == ParticleModelType) {
        if (m_model) m_model->Load(flags);
        if (flags & LoadParticlesAndBuffers) FillPool();
        return 1;
    }
    if (ParticleType != ParticleTextureType) return 1;
    if (flags & LoadParticlesAndBuffers) FillPool();
    if (flags & LoadTexture) m_texture.Load();
    if (!(flags & LoadParticlesAndBuffers)) return 1;
    if (!m_positionBuffer.IsValid()) {
        if (!CreateBuffers()) return 0;
        InitVertices();
    }
    return 1;
}

// Either flag clears the particles and timers; only LoadParticlesAndBuffers drops the pool, the
// field arrays and, for textures, the vertex buffers.
int CBasicEmitter::UnLoad(int flags)
{
    if (flags & (LoadParticlesAndBuffers | LoadTexture)) {
        ClearParticle();
        m_effectTime = 0.0f;
        m_workEnd = false;
    }
    if (flags & LoadParticlesAndBuffers) {
        m_pool->UnLoad();
        m_arrays.Release();
    }
    if (ParticleType == ParticleModelType) {
        if (m_model) m_model->UnLoad(flags);
    } else if (ParticleType == ParticleTextureType) {
        if (flags & LoadTexture) m_texture.UnLoad();
        if (flags & LoadParticlesAndBuffers) ReleaseBuffers();
    }
    return 1;
}

// Rebuilds everything for the new type; InitializeParticlesBuffer's result is not returned.
void CBasicEmitter::SetParticleType(ParticleTypes type)
{
    ParticleType = type;
    ClearParticle();
    m_effectTime = 0.0f;
    m_workEnd = false;
    m_pool->UnLoad();
    InitializeParticlesBuffer(11);
}

void CBasicEmitter::SetNewParticlesCount(int n)
{
    // Counts outside 0 to kMaxParticlesCount are logged and leave the pool as it was; 0 is taken,
    // and CreateBuffers then makes no buffers.
    if (n < 0 || n > kMaxParticlesCount) {
        qelcore::LogError(qelcore::FormatWide(L"BasicEmitter->SetNewParticlesCount(), count %i refused: %s", n,
                                              EmitterName.c_str()));
        return;
    }
    ClearParticle();
    m_pool->ResizeCollection(n);
    InitializeParticlesBuffer(11);
}

} // namespace Embervane
