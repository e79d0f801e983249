// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The still things on the city map and its swaying palms: the beach
// umbrellas, the bushes, the street lamps and the palms along the beach and in
// the town, all drawn among the map's objects.
#include <vector>

namespace qelgame {
class CBaseObject;
class CStaticObject3D;
} // namespace qelgame
class CMapModels;
class CPalm;

class CMapScenery {
public:
    static constexpr int kUmbrellas = 17, kBushes = 9, kLamps = 25, kPalms = 28;

    CMapScenery() = default;
    ~CMapScenery() { Release(); }
    CMapScenery(const CMapScenery&) = delete;
    CMapScenery& operator=(const CMapScenery&) = delete;

    // The umbrellas, the bushes, the lamps and the palms, a loading step after each group.
    void Load(const CMapModels& models);
    void Update(float dt);
    void AddModels(std::vector<qelgame::CBaseObject*>& out) const;
    void Release();

    std::vector<qelgame::CStaticObject3D*> m_scenery;   // owned
    std::vector<CPalm*> m_palms;                        // owned
};
