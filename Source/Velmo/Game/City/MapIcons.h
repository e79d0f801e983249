// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icons over the city map's buildings and the character: work and home
// over every building of those types, the player's over its figure, each with
// a halo that swells and fades in a steady pulse.
#include <vector>

namespace qelgame {
class CBaseObject;
class CStaticObject3D;
} // namespace qelgame
namespace qelmath { struct Vec3; }
class CMapModels;
struct SPersonageData;

class CMapIcons {
public:
    static constexpr const wchar_t* kFile = L"Vm_map_ico_01.QELM";

    CMapIcons() = default;
    ~CMapIcons() { Release(); }
    CMapIcons(const CMapIcons&) = delete;
    CMapIcons& operator=(const CMapIcons&) = delete;

    void Load(const CMapModels& models);
    // The halos' pulse: from 1 to 1.5 in a second, then again.
    void Update(float dt);
    // The player's icon and halo over its figure at that map point.
    void PlacePlayer(const qelmath::Vec3& at);
    // The work icon over each building of the character's jobs, the home icon over its home's type.
    void Draw(SPersonageData& character) const;
    void AddModels(std::vector<qelgame::CBaseObject*>& out) const;
    void Release();

    float m_pulse = 1.0f;
    // Owned; any may be null. The player's two are drawn among the map's objects.
    qelgame::CStaticObject3D *m_pIconWork = nullptr, *m_pIconHome = nullptr, *m_pIconPlayer = nullptr;
    qelgame::CStaticObject3D *m_pHaloWork = nullptr, *m_pHaloHome = nullptr, *m_pHaloPlayer = nullptr;
};
