// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoveOnCurveFrameAnimObj.h"

#include <cmath>
#include <numbers>

#include "CurveMan.h"
#include "MapPlaneTurn.h"
#include "SimpleFrameAnim.h"
#include "qelcore/Random.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

using qelmath::Vec3;

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

CMoveOnCurveFrameAnimObj::CMoveOnCurveFrameAnimObj(qelgame::CGameCore* core, const wchar_t* sound)
    : qelgame::CBaseObject(core), m_sound(sound ? sound : L"")
{
    // The sound name is cut to 511 characters.
    if (m_sound.size() > 511) m_sound.resize(511);
    m_arrow = new qelgame::CStaticObject3D(core);
    // An arrow that fails to load is left null, and FollowCurve then moves only the animation.
    if (m_arrow->LoadModel(L"Vm_test_strelka.QELM", L"Vm_test_strelka", 11, 0) <= 0) {
        delete m_arrow;
        m_arrow = nullptr;
    }
}

CMoveOnCurveFrameAnimObj::~CMoveOnCurveFrameAnimObj() { delete m_arrow; }

void CMoveOnCurveFrameAnimObj::SetCurve(std::unique_ptr<CCurveMan> curve)
{
    m_curve = std::move(curve);
    // The curve's current state is kept so that the first Update can tell when it leaves idle and
    // start the sound.
    m_lastCurveState = m_curve ? m_curve->GetState() : 0;
}

void CMoveOnCurveFrameAnimObj::Reset()
{
    if (m_curve) {
        m_curve->Reset();
        // The sub-curves are rewound too, so a restarted run begins with all of them at their
        // start.
        for (int i = 0; i < m_curve->GetSubCurveCount(); ++i)
            if (CCurveMan* sub = m_curve->GetSubCurve(i)) sub->Reset();
        m_lastCurveState = m_curve->GetState();
    }
    m_state = kIdle;
    // The wait range is cleared as well, so only a later SetWaitRange brings back waiting between
    // runs.
    m_waitMin = m_waitMax = m_wait = 0.0f;
}

void CMoveOnCurveFrameAnimObj::StartMoving()
{
    Reset();
    m_state = kRunning;
}

void CMoveOnCurveFrameAnimObj::RunOnce()
{
    Reset();
    m_state = kSingleRun;
}

void CMoveOnCurveFrameAnimObj::SetWaitRange(float min, float max)
{
    // The negated test also rejects NaN; for example, (2, 1) is ignored and the current state
    // stays.
    if (!(min >= 0.0f && min <= max)) return;
    Reset();
    m_waitMin = min;
    m_waitMax = max;
    m_state = kWaiting;
    // The first wait is drawn at once, so the vehicle is hidden and frozen before its very first
    // run too.
    m_wait = DrawWait();
}

float CMoveOnCurveFrameAnimObj::DrawWait() const { return m_waitMin + (m_waitMax - m_waitMin) * qel::Rand01(); }

Vec3 CMoveOnCurveFrameAnimObj::GetPosition() const { return m_anim ? m_anim->GetPosition3D() : Vec3(); }

bool CMoveOnCurveFrameAnimObj::CurveStands() const
{
    // This needs a curve, so it is called only after Update has checked for one.
    const int s = m_curve->GetState();
    return s == CCurveMan::kIdle || s == CCurveMan::kAtEnd;
}

void CMoveOnCurveFrameAnimObj::PlaySound()
{
    if (m_sound.empty() || !m_core || !m_core->GetSound()) return;
    m_core->GetSound()->Play(m_sound, 0.0f, 1);
}

void CMoveOnCurveFrameAnimObj::RewindAndStart()
{
    m_curve->Reset();
    m_curve->Start();
    PlaySound();
}

int CMoveOnCurveFrameAnimObj::Update(float dt, qelgame::CMouseCursor* /*cursor*/)
{
    if (!m_curve || !m_anim) return 0;
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    // An engine sound that something else paused is resumed on every update.
    if (!m_sound.empty() && sound && sound->IsPaused(m_sound)) sound->Resume(m_sound);

    bool soundStarted = false;
    switch (m_state) {
    case kSingleRun:
        if (m_curve->GetState() == CCurveMan::kIdle) {
            RewindAndStart();
            soundStarted = true;
        } else if (m_curve->GetState() == CCurveMan::kAtEnd) {
            // Once at its end the run stops here; in later updates the switch does nothing and the
            // curve stays at its end.
            m_state = kIdle;
        }
        break;
    case kRunning:
        // The curve restarts whenever it stands, whether at its start or its end, so the run
        // loops.
        if (CurveStands()) {
            RewindAndStart();
            soundStarted = true;
        }
        break;
    case kWaiting:
        if (m_wait > 0.0f) m_wait -= dt;
        if (!(m_wait > 0.0f) && CurveStands()) {
            // A run just ended: wait again before the next one.
            if (m_curve->GetState() == CCurveMan::kAtEnd) m_wait = DrawWait();
            m_curve->Reset();
            m_lastCurveState = m_curve->GetState();
            m_curve->Start();
        }
        break;
    default:
        break;
    }
    // While waiting, the curve is neither updated nor followed, so a curve just started here does
    // not move until the wait runs out.
    if (IsWaiting()) return 0;
    // This covers runs started without RewindAndStart, as in waiting mode, so they still sound
    // once they leave idle.
    if (!soundStarted && m_lastCurveState == CCurveMan::kIdle && !CurveStands()) PlaySound();

    m_curve->Update(dt);
    m_lastCurveState = m_curve->GetState();
    FollowCurve();
    return 0;
}

void CMoveOnCurveFrameAnimObj::FollowCurve()
{
    const Vec3 p = m_curve->GetCurrentPoint();
    // Only x and z count. m_last moves only on a move larger than kMinMove, so slow steps add up
    // until they pass 1.5.
    Vec3 d(p.x - m_last.x, 0.0f, p.z - m_last.z);
    const float moved = d.Length();
    if (!(moved > kMinMove)) return;
    d = d * (1.0f / moved);
    if (m_arrow) {
        m_arrow->SetPosition3D(p);
        TurnInMapPlane(*m_arrow, d);
    }
    // The map is seen at a slant: depth movement looks shorter than it is.
    const Vec3 seen(d.x, 0.0f, d.z * m_squash);
    const float len = seen.Length();
    // For example, d = (0.6, 0, 0.8) with a squash of 1.7 gives seen = (0.6, 0, 1.36) and an angle
    // of about 66 degrees, which makes a heading of about 0.184 against 0.148 unsquashed.
    float heading = len > 0.0f ? std::atan2(seen.z / len, seen.x / len) : 0.0f;
    // A negative angle is wrapped into 0..2π; for example, d = (0, 0, −1) gives −π/2, which
    // becomes a heading of 0.75.
    if (heading < 0.0f) heading += kTwoPi;
    m_heading = heading / kTwoPi;
    m_anim->SetPosition3D(p);
    m_last = p;
    m_anim->m_frameIndex = FrameForHeading(m_heading, m_frameCount);
}

int CMoveOnCurveFrameAnimObj::FrameForHeading(float heading, int frameCount)
{
    // The heading is rounded to the nearest frame: 0.184 × 64 + 0.5 = 12.27, which gives frame 12.
    // A heading of 0.995 gives 64, which wraps to frame 0, the same direction.
    const int frame = static_cast<int>(std::floor(heading * static_cast<float>(frameCount) + 0.5f));
    return frame >= frameCount || frame < 0 ? 0 : frame;
}

int CMoveOnCurveFrameAnimObj::Render()
{
    // Render draws nothing while a wait is counting down.
    if (IsWaiting() || !m_anim) return 0;
    return m_anim->Render();
}

void CMoveOnCurveFrameAnimObj::Release(int /*flags*/) {}
