// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model played from the vertex-animation library: its mesh is its own (not
// shared), and each Update writes the blended frame positions into the
// vertex buffer.
#include <string>
#include "qelgame/StaticObject3D.h"

namespace qelgame {

struct SVertexAnimation;

class CModelAnimation3D : public CBaseStaticObject {
public:
    explicit CModelAnimation3D(CGameCore* core, CBaseGeometryObject* parent = nullptr);
    // Takes the animation's first frame as the mesh. 1 when loaded, 0 on failure.
    int LoadAnimation(const std::wstring& name, int flags = 3, int b = 0);
    // Plays in a loop / once (holding the last frame). False for an unknown
    // animation or one of another vertex count.
    bool PlayBlendLoop(const std::wstring& name, bool loop = true, bool b = false, float blendTime = 0.0f,
                       void* p = nullptr, void* q = nullptr);
    bool PlayBlend(const std::wstring& name, int once = 1, int b = 0, float blendTime = 0.0f, int p = 0, int q = 0);
    int Update(float dt, CMouseCursor* cursor) override;
    bool IsPlaying() const { return m_playing; }
    const std::wstring& GetAnimationName() const;
    float GetTime() const { return m_time; }

private:
    bool Start(const std::wstring& name, bool loop);
    void WriteFrame();
    const SVertexAnimation* m_anim = nullptr;
    bool m_loop = true;
    bool m_playing = false;
    float m_time = 0;
};

} // namespace qelgame
