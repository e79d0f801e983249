// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figure of a location background: the engine's animated model plays a
// vertex animation from the animation library, and the placement keys of an
// XAF node move that animated model through the scene.
#include "MaxAnim.h"

namespace qelgame { class CModelAnimation3D; }

class CVertWithTransformFromXAF : public CMaxAnim {
public:
    explicit CVertWithTransformFromXAF(qelgame::CGameCore* core);
    ~CVertWithTransformFromXAF() override;

    // <X XAFFile XAFAnimName XMLVertAnimFile VertAnimName/>: all four are needed.
    // 1 when the animated model plays and follows the placement keys.
    int LoadFromXml(TiXmlElement* element, const std::wstring& modelFile, const std::wstring& modelName);
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    int ReleaseAll();

    qelgame::CModelAnimation3D* GetAnimatedModel() const { return m_animated; }

private:
    qelgame::CGameCore* m_gameCore;
    qelgame::CModelAnimation3D* m_animated = nullptr;   // owned
};
