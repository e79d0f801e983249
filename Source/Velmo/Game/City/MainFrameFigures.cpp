// SPDX-License-Identifier: GPL-3.0-or-later
// The figures that stand for the character on the map: the walking legs and
// one colourable figure per vehicle, the one drawn now, its place at the
// character's walk position and its turn toward where it moves.
#include "MainFrame.h"

#include <algorithm>
#include <cmath>

#include "ColorObj.h"
#include "Personage.h"
#include "SimpleFrameAnim.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"

std::map<int, qelgame::CBaseGeometryObject*> g_MapFigures;
qelgame::CBaseGeometryObject* g_pCurrentMapFigure = nullptr;

namespace {

constexpr int kLegsFigure = 0;
constexpr int kFirstVehicleFigure = 5;
constexpr float kTurnDistance = 0.5f;   // x movement that turns a vehicle figure

qelgame::CBaseGeometryObject* FigureOf(int vehicleId) {
    const auto it = g_MapFigures.find(vehicleId);
    return it == g_MapFigures.end() ? nullptr : it->second;
}

} // namespace

void CMainFrame::LoadMapFigures() {
    auto* legs = new CSimpleFrameAnim(GetCore());
    legs->LoadFromXml(L"Data\\Velmo\\XMLs\\FrameAnimations\\CharacterLegs.xml");
    legs->m_speed = 3.0f;
    legs->m_faceMovement = 1;
    legs->Play();
    g_MapFigures[kLegsFigure] = legs;

    qelxml::CXmlDocument doc;
    if (doc.Load(L"Data\\Velmo\\XMLs\\OnMapCharacters.xml")) {
        const TiXmlElement* list = qelxml::FirstChildElementUpper(&doc.Doc(), L"CharsOnMap");
        int id = kFirstVehicleFigure;
        for (const TiXmlElement* e = qelxml::FirstChildElementAny(list); e; e = qelxml::NextSiblingElementAny(e))
            g_MapFigures[id++] = new CColorObj(GetCore(), e);
    }
    g_pCurrentMapFigure = legs;
    g_MapObjects.push_back(legs);
    m_figureTurnKnown = false;
}

void CMainFrame::PlacePlayerFigure() {
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    qelgame::CBaseGeometryObject* figure = FigureOf(d.vehicleId);
    if (!figure) return;
    const qelmath::Vec3 at(d.walkPos[0], 200.0f, d.walkPos[1]);
    if (auto* legs = dynamic_cast<CSimpleFrameAnim*>(figure)) {
        legs->SetPosition3D(at);
    } else if (auto* vehicle = dynamic_cast<CColorObj*>(figure)) {
        vehicle->SetPartsPosition(at);
        // The figures of vehicles 5 and 7 are drawn facing the other way.
        const float base = (d.vehicleId == 5 || d.vehicleId == 7) ? -1.0f : 1.0f;
        if (!m_figureTurnKnown) {
            m_figureLastX = at.x;
            m_figureTurnKnown = true;
        }
        if (std::fabs(at.x - m_figureLastX) > kTurnDistance) {
            vehicle->SetScaleX(at.x > m_figureLastX ? -base : base);
            m_figureLastX = at.x;
        }
    }
    if (m_pIconPlayer) m_pIconPlayer->SetPosition3D(at.x, 200.0f, at.z + 0.2f);
    if (m_pHaloPlayer) m_pHaloPlayer->SetPosition3D(at.x, 200.0f, at.z + 0.1f);
}

void CMainFrame::AnimateFigure(float dt, qelgame::CMouseCursor* cursor) {
    if (!g_pPersonage) return;
    if (auto* legs = dynamic_cast<CSimpleFrameAnim*>(FigureOf(g_pPersonage->Data().vehicleId)))
        legs->Update(dt, cursor);
}

void CMainFrame::ShowFigure(int vehicleId, const float (&colors)[12]) {
    // A map not made yet takes the character's vehicle when it is.
    if (g_MapFigures.empty()) return;
    auto it = std::find(g_MapObjects.begin(), g_MapObjects.end(), g_pCurrentMapFigure);
    if (it == g_MapObjects.end()) {
        qelcore::LogError(L"Some error with pointers in CVelmo::OnMapRenderObjs!", kLogPlace, __LINE__);
        return;
    }
    g_pCurrentMapFigure = FigureOf(vehicleId);
    *it = g_pCurrentMapFigure;
    if (auto* vehicle = dynamic_cast<CColorObj*>(g_pCurrentMapFigure)) {
        vehicle->SetColor(colors[0], colors[1], colors[2], colors[3]);
        vehicle->SetColor2(colors[4], colors[5], colors[6], colors[7]);
        vehicle->SetColor3(colors[8], colors[9], colors[10], colors[11]);
    }
}
