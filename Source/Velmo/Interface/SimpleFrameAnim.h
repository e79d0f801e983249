// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flip-book animation: one model per frame, the current one chosen by a
// phase running 0..1, looping or swinging back and forth. Frames can be
// mirrored, can face the way the owner moves them, and can carry pick shapes.
#include <string>
#include <vector>

#include "qelgame/BaseGeometryObject.h"

namespace qelgame {
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame

class CSimpleFrameAnim : public qelgame::CBaseGeometryObject {
public:
    enum EMode { kStopped = 0, kLoop = 1, kBackAndForth = 2 };

    explicit CSimpleFrameAnim(qelgame::CGameCore* core);
    ~CSimpleFrameAnim() override;

    bool LoadFromXml(const std::wstring& path);
    void Play() { m_mode = kLoop; }
    void ScaleFrames(float fx, float fz);
    int HitTest(const qelmath::Vec3& point) const;
    void SetFrameTexture(const std::wstring& name);

    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    void SetScale(const qelmath::Vec3& s) override;
    void SetPosition3D(const qelmath::Vec3& p) override;
    void SetPosition3D(float x, float y, float z) { SetPosition3D(qelmath::Vec3(x, y, z)); }
    void SetPositionX3D(float x);
    void SetDirection3D(const qelmath::Vec3& d);
    void SetUp3D(const qelmath::Vec3& u);
    void SetAlpha(float alpha) override;
    // Of the current frame; defaults without frames.
    qelmath::Vec3 GetScale() const;
    qelmath::Vec3 GetPosition3D() const;

    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    int HitModelCount() const { return static_cast<int>(m_hits.size()); }
    qelgame::CStaticObject3D* CurrentFrame() const;
    const std::vector<qelmath::Vec3>& BaseScales() const { return m_baseScales; }

    int m_mode = kStopped;
    float m_phase = 0.0f;
    float m_speed = 0.66f;
    int m_frameIndex = 0;
    int m_rising = 1;      // back and forth: 1 rising, 0 falling
    int m_faceMovement = 0;
    qelmath::Vec3 m_previous, m_current;

private:
    void Clear();

    std::vector<qelgame::CStaticObject3D*> m_frames;
    std::vector<qelgame::CTriangleObject3D*> m_hits;
    std::vector<qelmath::Vec3> m_baseScales;
};
