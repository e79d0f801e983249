// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What travels over the city map on its own: the traffic on its curves and
// the two UFOs. The liner keeps real time; the other vehicles run at the map's
// pace. The airplanes fly over everything; the other vehicles are drawn with
// the map's objects.
#include "MapTraffic.h"
#include "MapUfos.h"

namespace qelgame { class CGameCore; }
struct SPersonageData;

class CMapMovers {
public:
    explicit CMapMovers(qelgame::CGameCore* core) : m_traffic(core), m_ufos(core) {}
    ~CMapMovers() { Release(); }
    CMapMovers(const CMapMovers&) = delete;
    CMapMovers& operator=(const CMapMovers&) = delete;

    // Builds the traffic and the UFOs and puts the vehicles drawn with the map into its draw list.
    void Build(const wchar_t* modelFile);
    void Update(float dt, float timeScale, SPersonageData* character);
    void Draw(const SPersonageData* character) const;
    // Engine load (or unload) of the vehicles' and UFOs' resources (a display-device change).
    void LoadResources(int flags, bool load);
    void Release();

    CMapTraffic m_traffic;
    CMapUfos m_ufos;
};
