// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two UFOs over the city map, each flown once per player: when the
// character's countdown for it runs out the flight plays (the map's parts at half
// speed over their baked keys, the saucer's spinning frames at full speed). The
// first takes away the red pepper statue that stood on the beach until then; the
// second leaves the green one, which stands there once it has gone.
#include <array>
#include <cstddef>

namespace qelgame {
class CGameCore;
class CStaticObject3D;
} // namespace qelgame
class CMaxAnim;
class CSimpleFrameAnim;
struct SPersonageData;

class CMapUfos {
public:
    static constexpr int kGroups = 2, kParts = 6;
    struct SGroup {
        CSimpleFrameAnim* saucer = nullptr;          // driven by part 0
        std::array<CMaxAnim*, kParts> parts{};       // any may be null
        qelgame::CStaticObject3D* statue = nullptr;  // "perec" / "perec_green"
    };

    explicit CMapUfos(qelgame::CGameCore* core) : m_core(core) {}
    ~CMapUfos() { Release(); }
    CMapUfos(const CMapUfos&) = delete;
    CMapUfos& operator=(const CMapUfos&) = delete;

    // Loads both groups (again after Release); a part or statue that fails is logged and left out.
    void Build(const wchar_t* modelFile);
    // The countdowns of the flights not flown yet lose dt (character given); then every group plays on.
    void Update(float dt, SPersonageData* character);
    // Each group's statue when its rule allows (see above), then its parts.
    void Draw(const SPersonageData* character) const;
    void Load(int flags);
    void UnLoad(int flags);
    void Release();

    const SGroup& Group(int i) const { return m_groups[static_cast<size_t>(i)]; }
    // The flight of group i from its start (the countdown's end does this).
    void StartFlight(int i);
    // Whether group i's flight is playing.
    bool Flying(int i) const;

private:
    qelgame::CGameCore* m_core;
    std::array<SGroup, kGroups> m_groups{};
};
