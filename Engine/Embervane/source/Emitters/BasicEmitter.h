// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working unit of an effect: a pool of particles, a chain of modifiers
// and an emission window measured on the effect's clock. Particle positions
// are in the effect's local space; the effect draws with its own matrix.
// Textured particles are quads in the X-Z plane written into three vertex
// buffers (positions + UV, normal colours, overlay colours); model particles
// draw one shared model each.
//
// The live particles are kept field by field (CParticleArrays) and updated
// in runs; a CParticle record of a live particle exists only once someone
// asks for the live list (GetLiveParticles). From then on the records are the
// particles between calls: each operation reads them in first and writes them
// back at its end, so changes made through them count.
#include <string>
#include <vector>
#include "Emitters/EmitterTypes.h"
#include "Emitters/FusedChain.h"
#include "Particles/ParticleArrays.h"
#include "Particles/ParticleTexture.h"
#include "Values/VariableColor.h"
#include "Values/VariableFloat.h"
#include "Values/VariableFloat3.h"
#include "Values/VariableInt.h"
#include "qelcore/Texture.h"
#include "qelcore/VertexBuffer.h"
#include "qelgame/BaseGeometryObject.h"

namespace qelcore { class CRenderSystem; }
namespace qelgame { class CCamera; class CStaticObject3D; }

namespace Embervane {

class CParticle;
class CQuadWriter;
class ParticleCollection;
class ModifierCollection;

class CBasicEmitter : public qelgame::CBaseGeometryObject {
public:
    CBasicEmitter(qelgame::CGameCore* core, int particlesCount);
    ~CBasicEmitter() override;
    // Owns its pool, modifiers, model and buffers: emitters are cloned, never copied.
    CBasicEmitter(const CBasicEmitter&) = delete;
    CBasicEmitter& operator=(const CBasicEmitter&) = delete;

    // Engine object.
    using qelgame::CBaseGeometryObject::Load;
    int Load(int flags) override;
    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int UnLoad(int flags) override;
    void Stop(int clear) override;

    // Emitter operations.
    virtual void NextParticleParameters(CParticle* particle);
    virtual void ReleaseParticle(CParticle* particle, float age);
    virtual void TickEmitter(float age);
    virtual int GetCalculateMaxCountParticles();
    virtual void ReCalculateNewCountParticles();
    virtual void SetCamera(qelgame::CCamera* camera) { m_camera = camera; }
    virtual CBasicEmitter* Clone();
    virtual void CloneBaseSettings(CBasicEmitter* target);
    virtual int LoadContent(TiXmlElement* element, unsigned flags);
    virtual void SetNewParticlesCount(int n);
    virtual int InitializeParticlesBuffer(unsigned flags);
    virtual void AddPosition3DParticle(const qelmath::Vec3& d);
    virtual void AddPositionX3DParticle(float d);
    virtual void AddPositionY3DParticle(float d);
    virtual void AddPositionZ3DParticle(float d);
    virtual void Start(int clear);

    int LoadModel(const std::wstring& file, const std::wstring& modelName, unsigned flags);
    void SetIsWorkEnd(bool v) { m_workEnd = v; }
    bool GetIsWorkEnd() const { return m_workEnd; }
    void SetGameCore(qelgame::CGameCore* core) { m_core = core; }
    int ParticlesCount() const;
    // Writes the particle's quad at the vertex index and moves the index on;
    // nothing for a null particle or an index past the pool.
    void setNewPos(CParticle* particle, int& vertexIndex);
    bool NeedOpacityNormalToRender() const;
    bool NeedOpacityOverlayToRender() const;
    void ClearParticle();
    void Clear();
    // Switches between model and textured particles: the live ones go, the
    // clock restarts and the pool and its resources are made anew.
    void SetParticleType(ParticleTypes type);
    void InitParticleType(ParticleTypes type) { SetParticleType(type); }

    // What the effect hands over every frame.
    void SetRunning(bool running) { m_running = running; }
    void SetEmitterAlpha(float alpha) { m_emitterAlpha = alpha; }
    float GetEmitterAlpha() const { return m_emitterAlpha; }
    void SetEffectTime(float t) { m_effectTime = t; }
    float GetEffectTime() const { return m_effectTime; }
    void SetEffectFolder(const std::wstring& folder) { m_effectFolder = folder; }
    const std::wstring& GetEffectFolder() const { return m_effectFolder; }
    // Model particles are drawn in this object's space (the effect).
    void SetModelParent(qelgame::CBaseGeometryObject* parent);

    // Read-only views for the effect, tools and tests.
    EmitterTypes GetEmitterType() const { return m_emitterType; }
    int GetLiveCount() const { return m_liveCount; }
    // Records of the live particles in release order (see the head of this file).
    const std::vector<CParticle*>& GetLiveParticles() const;
    ParticleCollection* GetPool() const { return m_pool; }
    ModifierCollection* GetModifiers() const { return m_modifiers; }
    qelgame::CStaticObject3D* GetModel() const { return m_model; }
    qelgame::CCamera* GetCamera() const { return m_camera; }
    bool IsEmitting() const { return m_emitting; }
    float GetTickAccumulator() const { return m_tickAccumulator; }
    const qelmath::Vec3& GetEmissionPoint() const { return m_emissionPoint; }
    const qelcore::CVertexBuffer& GetPositionBuffer() const { return m_positionBuffer; }
    const qelcore::CVertexBuffer& GetColorBuffer() const { return m_colorBuffer; }
    const qelcore::CVertexBuffer& GetOverlayBuffer() const { return m_overlayBuffer; }
    const qelcore::CTexture& GetTexture() const { return m_texture; }
    // Memory of the particle storage and the vertex buffers per pool particle.
    size_t BytesPerParticle() const;

    // Settings (keys of the Emitter element).
    std::wstring EmitterName;
    std::wstring Author;
    std::wstring Description;
    ParticleTypes ParticleType = ParticleModelType;
    bool Enabled = true;
    CVariableFloat ParticleLiveTime{3.0f, 0.0f};
    qelmath::Vec3 OffsetStartPosition;
    CVariableFloat ReleaseOpacityNormal{1.0f, 0.0f};
    CVariableFloat ReleaseOpacityOverlay{0.0f, 0.0f};
    bool Smoothing = true;
    CVariableColor ReleaseMaskColor;
    CVariableFloat3 ReleaseImpulse;
    CVariableFloat3 ReleaseSpeed{{0, 0, 0}, {100, 0, 100}};
    CVariableFloat ReleaseResistance;
    CVariableFloat ReleaseRotation;
    CVariableFloat RotationVector;
    bool IsRotationBilateral = false;
    CVariableFloat3 ReleaseScale{{1, 1, 1}, {0, 0, 0}};
    std::wstring FileName;
    std::wstring ModelName;
    CVariableInt ParticlesPerTick{1, 0};
    float TicksPerSecond = 20.0f;
    float EmitStartTime = 0.0f;
    float EmitLiveTime = 0.0f;
    qelmath::Vec3 EmitterPosition;
    float ParticleInertionPercent = 0.0f;

protected:
    void ReadBasicSettings(TiXmlElement* element);
    void FillPool();
    int CreateBuffers();
    void InitVertices();
    void ReleaseBuffers();
    // Locks room for the first `quads` quads (at most the buffers' size).
    void LockVertices(size_t quads);
    // Uploads the first quads (the overlay colours only when written).
    void UnlockVertices(size_t quads, bool overlay);
    void UpdateParticles(float dt);
    // Deaths of entries begin .. end - 1, the survivors moved down to kept
    // onwards; returns the new kept.
    size_t RemoveDead(size_t begin, size_t end, size_t kept, float dt);
    // Quads first .. of a run: shape and normal colours (shape), overlay colours (overlay).
    void WriteQuads(const SParticleBlock& block, size_t first, bool shape, bool overlay);
    // Records in (changes made through them) and out (after an operation).
    void RecordsIn() const;
    void RecordsOut() const;
    CParticle* NewRecord() const;
    // Adds d to the live particles' positions on the axes asked for.
    void ShiftParticles(const qelmath::Vec3& d, bool x, bool y, bool z);
    // Over the locked buffers (see LockVertices).
    CQuadWriter QuadWriter() const;
    void RunEmissionWindow(float dt);
    qelcore::CRenderSystem* RenderSystem() const;

    qelgame::CCamera* m_camera = nullptr;
    bool m_workEnd = false;
    qelgame::CStaticObject3D* m_model = nullptr;
    qelgame::CBaseGeometryObject* m_modelParent = nullptr;
    float m_emitterAlpha = 1.0f;
    EmitterTypes m_emitterType = BasicEmitterType;
    bool m_running = true;
    int m_liveCount = 0;
    qelmath::Vec3 m_inertia[4];
    std::wstring m_effectFolder;
    float m_effectTime = 0.0f;
    bool m_emitting = true;
    float m_tickAccumulator = 0.0f;
    ParticleCollection* m_pool = nullptr;
    mutable CParticleArrays m_arrays;
    // Where each pool slot was when it last died or was cleared: a released
    // particle starts from there when its emitter gives it no place.
    std::vector<qelmath::Vec3> m_lastPosition;
    CParticleTexture m_releaseRecord;
    // Records of the live particles, valid once handed out.
    mutable std::vector<CParticle*> m_live;
    mutable bool m_recordsOut = false;
    // Every live particle's overlay opacity is 0 (kept by the update, cleared
    // by whatever may set one): the frame and the draw skip their scans.
    mutable bool m_overlayZero = false;
    // Particles are updated in runs small enough to stay in the first-level cache.
    static constexpr size_t kRun = 1024;
    alignas(16) float m_lifeFraction[kRun] = {};
    ModifierCollection* m_modifiers = nullptr;
    // The chain as one pass with motion, planned every frame.
    CFusedChain m_fused;
    qelmath::Vec3 m_emissionPoint;
    qelcore::CVertexBuffer m_positionBuffer;
    qelcore::CVertexBuffer m_colorBuffer;
    qelcore::CVertexBuffer m_overlayBuffer;
    qelcore::CTexture m_texture;
    // Between LockVertices and UnlockVertices; null when a lock failed.
    uint8_t* m_lockedPositions = nullptr;
    uint32_t* m_lockedColors = nullptr;
    uint32_t* m_lockedOverlay = nullptr;
    int m_lockedQuads = 0;
    int m_declarationId = -1;
    int m_normalSetingId = -1;
    int m_overlaySetingId = -1;
};

} // namespace Embervane
