// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapMovers.h"

#include "MoveOnCurveFrameAnimObj.h"
#include "VelmoRegistry.h"

void CMapMovers::Build(const wchar_t* modelFile) {
    m_traffic.Build();
    m_ufos.Build(modelFile);
    // MapDrawn is filled by the traffic's Build just above, so it must run first.
    for (CMoveOnCurveFrameAnimObj* vehicle : m_traffic.MapDrawn()) g_MapObjects.push_back(vehicle);
}

void CMapMovers::Update(float dt, float timeScale, SPersonageData* character) {
    m_ufos.Update(dt, character);
    // The liner gets the real dt and the others get dt times timeScale. For example, dt 0.02 with
    // timeScale 4 moves a car by 0.08 and the liner by 0.02. The vehicles are updated with no
    // cursor.
    for (int v = 0; v < CMapTraffic::kVehicleCount; ++v) {
        CMoveOnCurveFrameAnimObj* vehicle = m_traffic.Vehicle(static_cast<CMapTraffic::EVehicle>(v));
        if (vehicle) vehicle->Update(v == CMapTraffic::kLiner ? dt : dt * timeScale, nullptr);
    }
}

void CMapMovers::Draw(const SPersonageData* character) const {
    // Only the airplanes are drawn here; the other vehicles come through g_MapObjects. The UFOs
    // are drawn last.
    for (CMapTraffic::EVehicle plane : {CMapTraffic::kAirplane1, CMapTraffic::kAirplane2})
        if (CMoveOnCurveFrameAnimObj* vehicle = m_traffic.Vehicle(plane)) vehicle->Render();
    m_ufos.Draw(character);
}

void CMapMovers::LoadResources(int flags, bool load) {
    if (load) {
        m_traffic.Load(flags);
        m_ufos.Load(flags);
    } else {
        m_traffic.UnLoad(flags);
        m_ufos.UnLoad(flags);
    }
}

void CMapMovers::Release() {
    // The vehicles leave the draw list before the traffic deletes them; after m_traffic.Release,
    // MapDrawn would be empty.
    for (CMoveOnCurveFrameAnimObj* vehicle : m_traffic.MapDrawn()) std::erase(g_MapObjects, vehicle);
    m_traffic.Release();
    m_ufos.Release();
}
