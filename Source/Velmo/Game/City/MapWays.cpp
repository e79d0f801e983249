// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapWays.h"

#include "MapModels.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"

void CMapWays::Read(const std::wstring& path) {
    // Every place starts at -1, so a place the file gives no index keeps -1.
    for (CPlace* place : g_Places) place->m_wayPointIndex = -1;
    std::vector<int> indices;
    m_graph.Load(path, g_Places.size(), &indices);
    // Index k goes to the k-th place; entries beyond the shorter of the two lists are ignored.
    for (size_t k = 0; k < indices.size() && k < g_Places.size(); ++k) g_Places[k]->m_wayPointIndex = indices[k];
    g_pWayGraph = &m_graph;
}

void CMapWays::Load(const CMapModels& models) {
    m_pWayMarker = models.New(L"minigame_ogorod.QELM", L"Dvigalka", false);
    models.Step();
}

void CMapWays::Draw() const {
    if (!m_showWayPoints || !m_pWayMarker) return;
    // One marker is moved to each point in turn and its shadow drawn there, so a single model
    // stands for all the points.
    for (int i = 0; i < m_graph.Count(); ++i) {
        m_pWayMarker->SetPosition3D(m_graph.Point(i).x, m_graph.Point(i).y, m_graph.Point(i).z);
        m_pWayMarker->RenderShadow(0, 0, 1.0f, 0xFF000000u);
    }
}

void CMapWays::AddModels(std::vector<qelgame::CBaseObject*>& out) const { out.push_back(m_pWayMarker); }

void CMapWays::Release() {
    CMapModels::Delete(m_pWayMarker);
    // The global is cleared only while it still points at this graph.
    if (g_pWayGraph == &m_graph) g_pWayGraph = nullptr;
    m_graph = CWayGraph();
}
