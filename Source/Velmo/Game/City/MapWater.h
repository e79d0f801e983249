// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's moving water: the sea's two wave layers, whose texture
// slides by a phase that runs at the map's pace, and the fountain with its
// two scrolling jets.
#include <vector>

namespace qelgame {
class CBaseObject;
class CGUIBaseObject;
class CGUIForm;
class CStaticObject3D;
} // namespace qelgame
namespace qelcore { class CRenderSystem; }
class CDragTexture;
class CMapModels;

class CMapWater {
public:
    CMapWater() = default;
    ~CMapWater() { Release(); }
    CMapWater(const CMapWater&) = delete;
    CMapWater& operator=(const CMapWater&) = delete;

    void FindChildren(const qelgame::CGUIForm& layout);
    void Load(const CMapModels& models);
    // The waves' phase runs at rate a second and wraps at 1; the jets scroll on.
    void Update(float dt, float rate);
    // The waves, their texture shifted by the phase (nothing without a renderer).
    void Draw(qelcore::CRenderSystem* render) const;
    void AddModels(std::vector<qelgame::CBaseObject*>& out) const;
    void Release();

    float m_phase = 0.0f;
    qelgame::CGUIBaseObject *m_pWaves1 = nullptr, *m_pWaves2 = nullptr;   // layout children
    qelgame::CStaticObject3D* m_pFountainBase = nullptr;                  // owned; any may be null
    CDragTexture *m_pFountain1 = nullptr, *m_pFountain2 = nullptr;
};
