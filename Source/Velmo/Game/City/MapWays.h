// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city's way graph, which the walk, the places and the way editor use
// from the start, and the marker that shows its points on the map while
// m_showWayPoints is set (a help when the graph is edited).
#include <string>
#include <vector>

#include "WayGraph.h"

namespace qelgame {
class CBaseObject;
class CStaticObject3D;
} // namespace qelgame
class CMapModels;

class CMapWays {
public:
    CMapWays() = default;
    ~CMapWays() { Release(); }
    CMapWays(const CMapWays&) = delete;
    CMapWays& operator=(const CMapWays&) = delete;

    // Reads the graph, makes it the walk's and gives the places their door way points.
    void Read(const std::wstring& path);
    void Load(const CMapModels& models);
    // A marker's shadow at each way point while they are shown.
    void Draw() const;
    void AddModels(std::vector<qelgame::CBaseObject*>& out) const;
    // Frees the marker and empties the graph (the walk's no longer).
    void Release();

    CWayGraph m_graph;
    int m_showWayPoints = 0;
    qelgame::CStaticObject3D* m_pWayMarker = nullptr;   // owned; may be null
};
