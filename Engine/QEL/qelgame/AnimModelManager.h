// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vertex-animation library: animations by name, each a list of frames
// (model objects of equal vertex count) played at a fixed frame time
// (docs/formats.md, "Vertex animations").
#include <map>
#include <string>
#include <vector>
#include "qelgame/ModelFile.h"

namespace qelgame {

class CGameCore;

struct SVertexAnimation {
    std::wstring name;
    float frameTime = 0.1f;
    std::vector<SModelObject> frames;
};

class CAnimModelManager {
public:
    explicit CAnimModelManager(CGameCore* core = nullptr) : m_core(core) {}
    virtual ~CAnimModelManager() = default;
    // Adds the animations of a library file. Non-zero when it loaded; 0 leaves
    // the library as it was.
    virtual int LoadAnimations(const std::wstring& xmlFile);
    const SVertexAnimation* Find(const std::wstring& name) const;
    size_t Count() const { return m_animations.size(); }
    void Clear() { m_animations.clear(); }
private:
    CGameCore* m_core;
    std::map<std::wstring, SVertexAnimation> m_animations;
};

} // namespace qelgame
