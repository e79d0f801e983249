// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures that stand for the character on the map: the walking legs and
// one colourable figure per vehicle, the one drawn now, its place at the
// character's walk position and its turn toward where it moves.
#include <map>

namespace qelgame { class CBaseGeometryObject; class CGameCore; class CMouseCursor; }
namespace qelmath { struct Vec3; }
struct SPersonageData;

// The figures by vehicle id: 0 the walking legs, 5, 6, ... the vehicles of
// OnMapCharacters.xml in file order.
extern std::map<int, qelgame::CBaseGeometryObject*> g_MapFigures;
// The figure drawn now; also an entry of g_MapObjects.
extern qelgame::CBaseGeometryObject* g_pCurrentMapFigure;

// One step of the character's walk: the figure of her current vehicle, when it is the walking
// legs, plays its frames and faces the way it moves; a vehicle's figure is turned by Place instead.
void UpdatePlayerVehicleAnim(float dt, qelgame::CMouseCursor* cursor);

class CMapFigures {
public:
    static constexpr float kTurnDistance = 0.5f;   // x movement that turns a vehicle figure

    CMapFigures() = default;
    ~CMapFigures() { Release(); }
    CMapFigures(const CMapFigures&) = delete;
    CMapFigures& operator=(const CMapFigures&) = delete;

    // Makes every figure; the legs are drawn until the character's vehicle is shown.
    void Load(qelgame::CGameCore* core);
    // Places the character's figure at its walk position and gives that point; false without a figure.
    bool Place(const SPersonageData& character, qelmath::Vec3& at);
    // Puts the vehicle's figure in the current figure's entry of the map's draw list and gives
    // it the three colours (RGBA each); logged and left alone when the current one is not there.
    static void Show(int vehicleId, const float (&colors)[12]);
    // Engine load (or unload) of every figure (a display-device change).
    static void LoadResources(int flags, bool load);
    void Release();

private:
    float m_lastX = 0.0f;
    bool m_turnKnown = false;
};
