// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapFigures.h"

#include <algorithm>
#include <cmath>

#include "ColorObj.h"
#include "MapModels.h"
#include "Personage.h"
#include "SimpleFrameAnim.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"

std::map<int, qelgame::CBaseGeometryObject*> g_MapFigures;
qelgame::CBaseGeometryObject* g_pCurrentMapFigure = nullptr;

namespace {

// Ids 1 to 4 are never filled, so Place finds no figure for them.
constexpr int kLegsFigure = 0;
constexpr int kFirstVehicleFigure = 5;

// find is used rather than operator[], so a lookup of an unknown id adds no null entry that the
// loops over g_MapFigures would then visit.
qelgame::CBaseGeometryObject* FigureOf(int vehicleId) {
    const auto it = g_MapFigures.find(vehicleId);
    return it == g_MapFigures.end() ? nullptr : it->second;
}

} // namespace

void CMapFigures::Load(qelgame::CGameCore* core) {
    auto* legs = new CSimpleFrameAnim(core);
    legs->LoadFromXml(L"Data\\Velmo\\XMLs\\FrameAnimations\\CharacterLegs.xml");
    legs->m_speed = 3.0f;
    legs->m_faceMovement = 1;
    legs->Play();
    g_MapFigures[kLegsFigure] = legs;

    qelxml::CXmlDocument doc;
    // When the file does not load, the legs are the only figure; the third element of the list
    // gets id 7.
    if (doc.Load(L"Data\\Velmo\\XMLs\\OnMapCharacters.xml")) {
        const TiXmlElement* list = qelxml::FirstChildElementUpper(&doc.Doc(), L"CharsOnMap");
        int id = kFirstVehicleFigure;
        for (const TiXmlElement* e = qelxml::FirstChildElementAny(list); e; e = qelxml::NextSiblingElementAny(e))
            g_MapFigures[id++] = new CColorObj(core, e);
    }
    // Only the legs enter the draw list; Show later swaps this one entry for the vehicle's figure.
    g_pCurrentMapFigure = legs;
    g_MapObjects.push_back(legs);
    // Reset so the first placement after loading records x without turning the figure.
    m_turnKnown = false;
}

bool CMapFigures::Place(const SPersonageData& character, qelmath::Vec3& at) {
    qelgame::CBaseGeometryObject* figure = FigureOf(character.vehicleId);
    if (!figure) return false;
    // The walk position's two values become x and z; the height is fixed at 200.
    at = qelmath::Vec3(character.walkPos[0], 200.0f, character.walkPos[1]);
    if (auto* legs = dynamic_cast<CSimpleFrameAnim*>(figure)) {
        legs->SetPosition3D(at);
    } else if (auto* vehicle = dynamic_cast<CColorObj*>(figure)) {
        vehicle->SetPartsPosition(at);
        // The figures of vehicles 5 and 7 are drawn facing the other way.
        const float base = (character.vehicleId == 5 || character.vehicleId == 7) ? -1.0f : 1.0f;
        // The first vehicle placement only records x, so the figure keeps its scale until it has
        // moved.
        if (!m_turnKnown) {
            m_lastX = at.x;
            m_turnKnown = true;
        }
        // A turn needs more than kTurnDistance of x movement since the last turn: with base 1 and
        // last x 10, x 10.7 sets scale -1 and records 10.7, while x 10.3 changes nothing, so small
        // jitter does not flip the figure.
        if (std::fabs(at.x - m_lastX) > kTurnDistance) {
            vehicle->SetScaleX(at.x > m_lastX ? -base : base);
            m_lastX = at.x;
        }
    }
    return true;
}

void CMapFigures::Show(int vehicleId, const float (&colors)[12]) {
    // A map not made yet takes the character's vehicle when it is.
    if (g_MapFigures.empty()) return;
    // The entry is replaced in place, so the new figure keeps the old one's place in the draw
    // order.
    auto it = std::find(g_MapObjects.begin(), g_MapObjects.end(), g_pCurrentMapFigure);
    if (it == g_MapObjects.end()) {
        qelcore::LogError(L"Some error with pointers in CVelmo::OnMapRenderObjs!");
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

void UpdatePlayerVehicleAnim(float dt, qelgame::CMouseCursor* cursor) {
    if (!g_pPersonage) return;
    // Only the legs are updated here; for a vehicle's figure the cast gives null and nothing runs.
    if (auto* legs = dynamic_cast<CSimpleFrameAnim*>(FigureOf(g_pPersonage->Data().vehicleId))) legs->Update(dt, cursor);
}

void CMapFigures::LoadResources(int flags, bool load) {
    for (auto& [id, figure] : g_MapFigures) {
        if (!figure) continue;
        if (load) figure->Load(flags);
        else figure->UnLoad(flags);
    }
}

void CMapFigures::Release() {
    for (auto& [id, figure] : g_MapFigures) CMapModels::Delete(figure);
    // Emptying the map and the current pointer after deleting lets the destructor's second Release
    // find nothing.
    g_MapFigures.clear();
    g_pCurrentMapFigure = nullptr;
}
