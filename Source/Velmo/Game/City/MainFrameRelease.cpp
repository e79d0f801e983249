// SPDX-License-Identifier: GPL-3.0-or-later
// Releasing what the city map owns: every model and effect, the traffic, the
// palms, the figures and the way graph. Each pointer is left empty and each
// object is taken out of the map's draw list, so a second release finds nothing.
#include "MainFrame.h"

#include <algorithm>

#include "DragTexture.h"
#include "Effect/ParticleEffect.h"
#include "Palm.h"
#include "PointsSystem.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"

namespace {

void Forget(qelgame::CBaseObject* object) {
    if (object) std::erase(g_MapObjects, object);
}

template <class T> void Delete(T*& object) {
    Forget(object);
    delete object;
    object = nullptr;
}

template <class T> void DeleteAll(std::vector<T*>& list) {
    for (T*& object : list) Delete(object);
    list.clear();
}

} // namespace

std::vector<qelgame::CBaseObject*> CMainFrame::OwnedModels() const {
    std::vector<qelgame::CBaseObject*> models = {
        m_pStormCloud, m_pEveningTint, m_pMorningTint, m_pStar1, m_pStar2, m_pWayMarker, m_pIconWork, m_pIconHome,
        m_pIconPlayer, m_pHaloWork, m_pHaloHome, m_pHaloPlayer, m_pFountainBase, m_pMessageIcon, m_pMessageNote,
        m_pFountain1, m_pFountain2};
    for (const auto* list : {&m_clouds, &m_lampLights, &m_scenery})
        models.insert(models.end(), list->begin(), list->end());
    models.insert(models.end(), m_palms.begin(), m_palms.end());
    return models;
}

void CMainFrame::ReleaseMapObjects() {
    delete m_pCursorEffect;
    m_pCursorEffect = nullptr;
    DeleteAll(m_effects);
    for (qelgame::CStaticObject3D** model :
         {&m_pStormCloud, &m_pEveningTint, &m_pMorningTint, &m_pStar1, &m_pStar2, &m_pWayMarker, &m_pIconWork,
          &m_pIconHome, &m_pIconPlayer, &m_pHaloWork, &m_pHaloHome, &m_pHaloPlayer, &m_pFountainBase,
          &m_pMessageIcon, &m_pMessageNote})
        Delete(*model);
    Delete(m_pFountain1);
    Delete(m_pFountain2);
    ReleaseTraffic();
    DeleteAll(m_clouds);
    DeleteAll(m_lampLights);
    DeleteAll(m_scenery);
    for (auto& [id, figure] : g_MapFigures) Delete(figure);
    g_MapFigures.clear();
    g_pCurrentMapFigure = nullptr;
    if (m_pRain) m_pRain->Clear();
    if (g_pWayGraph == &m_graph) g_pWayGraph = nullptr;
    m_graph = CWayGraph();
}
