// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveParticle.h"

#include "CurveMan.h"
#include "Effect/ParticleEffect.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

CCurveParticle::CCurveParticle(CCurveMan* curve, Embervane::CParticleEffect* prototype, float speedFactor)
    : m_speedFactor(speedFactor), m_curve(curve), m_prototype(prototype)
{
}

CCurveParticle::~CCurveParticle()
{
    // The curve and the clone belong to this object; the prototype does not.
    delete m_curve;
    delete m_clone;
}

void CCurveParticle::Load()
{
    // A second Load keeps the clone it already has. Without a prototype, no clone is made.
    if (m_clone || !m_prototype) return;
    m_clone = m_prototype->Clone();
    // The clone starts out stopped, so nothing shows before Launch.
    if (m_clone) m_clone->Stop(0);
}

void CCurveParticle::Launch()
{
    if (!m_curve || !m_clone) return;
    m_curve->Reset();
    m_curve->Start();
    m_clone->Clear();
    m_clone->Start(1);
    qelgame::CGameCore* core = m_clone->GetGameCore();
    // The sound plays only when the clone has a core that has a sound system.
    if (core && core->GetSound()) core->GetSound()->Play(L"Feierverk", 0.0f, 1);
}

void CCurveParticle::Update(float dt)
{
    if (!m_curve || !m_clone) return;
    // Only the curve's time is scaled by the factor. The effect runs at real dt.
    m_curve->Update(m_speedFactor * dt);
    m_clone->Update(dt, nullptr);
    // The position is set after both updates, so the effect follows the curve's point for this
    // frame.
    m_clone->SetPosition3D(m_curve->GetCurrentPoint());
}

void CCurveParticle::Render()
{
    if (m_clone) m_clone->Render();
}

void CCurveParticle::UnLoad()
{
    delete m_clone;
    m_clone = nullptr;
}
