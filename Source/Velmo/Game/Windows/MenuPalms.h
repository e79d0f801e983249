// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's row of eighteen palms along the shore: eleven with a trunk,
// seven crowns alone, all from the menu's scene file.
#include <array>

namespace qelgame {
class CBaseObject; class CGameCore;
}

class CMenuPalms {
public:
    static constexpr int kCount = 18;

    CMenuPalms() = default;
    ~CMenuPalms();
    CMenuPalms(const CMenuPalms&) = delete;
    CMenuPalms& operator=(const CMenuPalms&) = delete;

    // Makes the row anew from the scene file (any palms made before go first).
    void Create(qelgame::CGameCore* core, const wchar_t* sceneFile);
    void Release();
    void Load(int flags);
    void UnLoad(int flags);
    void Update(float dt);
    void Render();

private:
    std::array<qelgame::CBaseObject*, kCount> m_palms{};
};
