// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A map vehicle: a frame animation carried along a motion curve, showing the
// frame of its heading (frame i faces i / frame count of a full turn, counter-
// clockwise from +x on the map). It runs once, runs for ever, or waits a random
// time between runs (the airplanes), and can keep a looped engine sound going.
#include <memory>
#include <string>

#include "qelgame/BaseObject.h"
#include "qelmath/Vec.h"

class CCurveMan;
class CSimpleFrameAnim;
namespace qelgame { class CStaticObject3D; }

class CMoveOnCurveFrameAnimObj : public qelgame::CBaseObject {
public:
    enum EState { kIdle = 0, kSingleRun = 1, kRunning = 2, kWaiting = 3 };
    static constexpr int kDefaultFrameCount = 64;
    static constexpr float kDefaultSquash = 1.7f;
    // Smaller moves keep the frame and the place shown (no jitter at slow speeds).
    static constexpr float kMinMove = 1.5f;

    // sound: the engine sound kept playing while the vehicle runs; null or empty: silent.
    CMoveOnCurveFrameAnimObj(qelgame::CGameCore* core, const wchar_t* sound);
    ~CMoveOnCurveFrameAnimObj() override;
    CMoveOnCurveFrameAnimObj(const CMoveOnCurveFrameAnimObj&) = delete;
    CMoveOnCurveFrameAnimObj& operator=(const CMoveOnCurveFrameAnimObj&) = delete;

    // Set-up by the owner: the curve is owned, the frame animation only used.
    void SetCurve(std::unique_ptr<CCurveMan> curve);
    void SetFrameAnim(CSimpleFrameAnim* anim) { m_anim = anim; }
    void SetFrameCount(int count) { m_frameCount = count > 0 ? count : kDefaultFrameCount; }
    // How much the map's depth (z) counts against x when the heading is taken.
    void SetSquash(float squash) { m_squash = squash; }

    // Curve (and sub-curves) back to the start, idle, no wait.
    void Reset();
    // Runs along the curve again and again.
    void StartMoving();
    // Runs once, then stays idle at the end.
    void RunOnce();
    // Runs, waiting min..max seconds (random) before each run. Ignored unless 0 <= min <= max.
    void SetWaitRange(float min, float max);

    // Where the frame animation stands; zero without one.
    qelmath::Vec3 GetPosition() const;

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    void Release(int flags = 0) override;   // the owner releases curve and animation

    int GetState() const { return m_state; }
    float GetWait() const { return m_wait; }
    bool IsWaiting() const { return m_state == kWaiting && m_wait > 0.0f; }
    float GetHeading() const { return m_heading; }
    int GetFrameCount() const { return m_frameCount; }
    float GetSquash() const { return m_squash; }
    const std::wstring& GetSoundName() const { return m_sound; }
    CCurveMan* GetCurve() const { return m_curve.get(); }
    CSimpleFrameAnim* GetFrameAnim() const { return m_anim; }
    qelgame::CStaticObject3D* GetTestArrow() const { return m_arrow; }
    // The frame shown for a heading fraction 0..1 with this many frames.
    static int FrameForHeading(float heading, int frameCount);

private:
    void RewindAndStart();
    void PlaySound();
    bool CurveStands() const;   // at its start or at its end
    float DrawWait() const;
    void FollowCurve();

    std::wstring m_sound;
    int m_state = kIdle;
    qelmath::Vec3 m_last;
    float m_heading = 0.0f;
    int m_frameCount = kDefaultFrameCount;
    float m_squash = kDefaultSquash;
    qelgame::CStaticObject3D* m_arrow = nullptr;   // owned; a debugging aid that follows the vehicle
    float m_waitMin = 0.0f, m_waitMax = 0.0f, m_wait = 0.0f;
    int m_lastCurveState = 0;
    std::unique_ptr<CCurveMan> m_curve;
    CSimpleFrameAnim* m_anim = nullptr;
};
