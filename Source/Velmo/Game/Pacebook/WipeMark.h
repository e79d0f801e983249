// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small mark (a tick or a naught) revealed by a sliding mask: the mask is a
// slanted depth-only plane in front of the mark; over one second it sinks by
// `travel`, and the part of the mark it no longer covers shows.
#include <string>

namespace qelgame { class CGameCore; class CStaticObject3D; }

class CWipeMark {
public:
    explicit CWipeMark(qelgame::CGameCore* core) : m_core(core) {}
    ~CWipeMark() { Release(); }
    CWipeMark(const CWipeMark&) = delete;
    CWipeMark& operator=(const CWipeMark&) = delete;

    // The mark and its mask from one model file; either may be missing.
    void Load(const std::wstring& file, const std::wstring& picture, const std::wstring& mask);
    void SetTravel(float travel) { m_travel = travel; }
    void SetMaskOffset(float offset) { m_maskOffset = offset; }
    // The mask keeps its own depth: only x and z follow.
    void SetPosition(float x, float y, float z);
    // A running or finished wipe is left alone.
    void Start();
    void Reset();
    void Update(float dt);
    void Render();
    void Release();
    void LoadResources(int flags);
    void UnLoadResources(int flags);

    float Progress() const { return m_progress; }
    float Slide() const { return m_slide; }
    float MaskHeight() const { return m_maskOffset + m_baseHeight + m_slide; }
    qelgame::CStaticObject3D* Picture() const { return m_picture; }
    qelgame::CStaticObject3D* Mask() const { return m_mask; }

private:
    qelgame::CGameCore* m_core;
    qelgame::CStaticObject3D* m_picture = nullptr;
    qelgame::CStaticObject3D* m_mask = nullptr;
    float m_baseHeight = 0.0f;
    float m_slide = 0.0f;
    float m_maskOffset = 0.0f;
    float m_travel = 0.0f;
    float m_progress = 0.0f;
};
