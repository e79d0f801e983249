// SPDX-License-Identifier: GPL-3.0-or-later
#include "Effect/ParticleEffect.h"

#include "Emitters/BasicEmitter.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"

namespace Embervane {

namespace {
// Every entry is 0, not the identity: the start matrix stays all zeros until LoadEffect writes the
// effect's position into row 3.
qelmath::Mat4 ZeroMatrix()
{
    qelmath::Mat4 m;
    for (auto& row : m.m)
        for (float& v : row) v = 0.0f;
    return m;
}
} // namespace

CParticleEffect::CParticleEffect() : CParticleEffect(nullptr) {}

CParticleEffect::CParticleEffect(qelgame::CGameCore* core) : CEmitterCollection(core), m_startMatrix(ZeroMatrix()) {}

CParticleEffect::~CParticleEffect()
{
    // The effect owns its emitters, unlike the base list, so each one is deleted here; deleting a
    // null entry does nothing.
    for (CBasicEmitter* e : m_emitters) delete e;
    m_emitters.clear();
}

void CParticleEffect::Initialize()
{
    m_effectAlpha = 1.0f;
    m_running = true;
    // With the core cleared, Render finds no render system and sets no world transform until
    // SetGameCore gives a core again.
    m_core = nullptr;
    m_elapsed = 0.0f;
    m_root = nullptr;
    m_workEnd = false;
    m_keepRunning = 0;
}

void CParticleEffect::AddEmitter(CBasicEmitter* emitter)
{
    // The emitter must not be null; it gets the effect's current camera and the effect as model
    // parent before it joins the list.
    emitter->SetCamera(m_camera);
    emitter->SetModelParent(this);
    CEmitterCollection::AddEmitter(emitter);
}

void CParticleEffect::SetCamera(qelgame::CCamera* camera)
{
    m_camera = camera;
    for (CBasicEmitter* e : m_emitters)
        if (e) e->SetCamera(camera);
}

void CParticleEffect::Start(int clear)
{
    m_elapsed = 0.0f;
    m_running = true;
    m_workEnd = false;
    for (CBasicEmitter* e : m_emitters)
        if (e) e->Start(clear);
}

void CParticleEffect::Stop(int mode)
{
    // Mode 0 clears and is not forced, 1 clears and is forced, 2 keeps particles and is not
    // forced, 3 keeps them and is forced; any other value clears without forcing. An effect loaded
    // with keepRunning ignores stops that are not forced, so mode 0 or 2 then leaves it running.
    const bool clear = mode != 2 && mode != 3;
    const bool forced = mode == 1 || mode == 3;
    if (m_keepRunning && !forced) return;
    for (CBasicEmitter* e : m_emitters)
        if (e) e->Stop(clear ? 1 : 0);
}

void CParticleEffect::Clear()
{
    m_elapsed = 0.0f;
    m_workEnd = false;
    for (CBasicEmitter* e : m_emitters)
        if (e) e->Clear();
}

int CParticleEffect::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // Once ended, the clock stops and the emitters get no updates until Start or Clear resets
    // m_workEnd.
    if (m_workEnd) return 1;
    m_elapsed += dt;
    if (m_emitters.empty()) return 0;  // an effect without emitters never ends
    bool allFinished = true;
    for (CBasicEmitter* e : m_emitters) {
        if (!e) continue;
        // The effect's state is handed to each emitter before its update, so the emitter sees this
        // frame's clock, opacity and position.
        e->SetRunning(m_running);
        e->SetEmitterAlpha(m_effectAlpha);
        e->SetPosition3D(GetPosition3D());
        e->SetEffectTime(m_elapsed);
        e->Update(dt, cursor);
        // The effect ends only when each emitter has closed its window and has no live particles
        // left.
        if (!e->GetIsWorkEnd() || e->GetLiveCount() > 0) allFinished = false;
    }
    m_workEnd = allFinished;
    return 0;
}

int CParticleEffect::Render()
{
    if (m_workEnd) return 1;
    qelcore::CRenderSystem* rs = m_core ? m_core->GetRender() : nullptr;
    for (CBasicEmitter* e : m_emitters) {
        if (!e) continue;
        // The world matrix is set before each emitter draws, and only when a core supplies a
        // render system.
        if (rs) rs->SetTransform(qelcore::TS_WORLD, GetWorldMatrix());
        e->Render();
    }
    return 0;
}

void CParticleEffect::UpdateTempMatrix()
{
    // The base object's matrix is refreshed first, then each emitter is given the effect as model
    // parent again.
    CEmitterCollection::UpdateTempMatrix();
    // Model particles follow this object's matrix through their model's parent.
    for (CBasicEmitter* e : m_emitters)
        if (e) e->SetModelParent(this);
}

int CParticleEffect::Load(int flags)
{
    for (CBasicEmitter* e : m_emitters)
        if (e) e->Load(flags);
    // The emitters' results are ignored; this always returns 1.
    return 1;
}

int CParticleEffect::UnLoad(int flags)
{
    for (CBasicEmitter* e : m_emitters)
        if (e) e->UnLoad(flags);
    return 1;
}

void CParticleEffect::SetPosition3D(const qelmath::Vec3& p)
{
    // The old position minus the new one is added to the particles, so their place in the world
    // stays. Moving from x=10 to x=15 gives d=-5: a particle at local 2, which is world 12,
    // becomes local -3, still world 12.
    const qelmath::Vec3 d = GetPosition3D() - p;
    CEmitterCollection::SetPosition3D(p);
    for (CBasicEmitter* e : m_emitters)
        if (e) e->AddPosition3DParticle(d);
}

void CParticleEffect::SetPositionX3D(float x)
{
    const float d = GetPosition3D().x - x;
    CEmitterCollection::SetPositionX3D(x);
    for (CBasicEmitter* e : m_emitters)
        if (e) e->AddPositionX3DParticle(d);
}

void CParticleEffect::SetPositionY3D(float y)
{
    const float d = GetPosition3D().y - y;
    CEmitterCollection::SetPositionY3D(y);
    for (CBasicEmitter* e : m_emitters)
        if (e) e->AddPositionY3DParticle(d);
}

void CParticleEffect::SetPositionZ3D(float z)
{
    const float d = GetPosition3D().z - z;
    CEmitterCollection::SetPositionZ3D(z);
    for (CBasicEmitter* e : m_emitters)
        if (e) e->AddPositionZ3DParticle(d);
}

CParticleEffect* CParticleEffect::Clone()
{
    // The copy keeps keepRunning at 0 and its position at the origin. Cloned emitters are added
    // while the copy has no camera yet, so the SetCamera call at the end gives the camera to all
    // of them.
    auto* copy = new CParticleEffect(m_core);
    copy->m_running = m_running;
    copy->m_folder = m_folder;
    copy->EffectName = EffectName;
    copy->Author = Author;
    copy->Description = Description;
    copy->m_elapsed = m_elapsed;
    for (CBasicEmitter* e : m_emitters)
        if (e) copy->AddEmitter(e->Clone());
    copy->SetAlpha(GetAlpha());
    copy->m_startMatrix = m_startMatrix;
    copy->SetCamera(m_camera);
    return copy;
}

} // namespace Embervane
