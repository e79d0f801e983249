// SPDX-License-Identifier: GPL-3.0-or-later
// The map's traffic (cars, buses, a truck, two airplanes and the liner on their
// curves), the two UFOs, and the palms that sway along the beach and in the town.
#include "MainFrame.h"

#include "MoveOnCurveFrameAnimObj.h"
#include "Palm.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"

void CMainFrame::LoadVehicles() {
    m_traffic.Build();
    m_ufos.Build(kMapModels);
    for (CMoveOnCurveFrameAnimObj* vehicle : m_traffic.MapDrawn()) g_MapObjects.push_back(vehicle);
}

void CMainFrame::LoadPalms() {
    for (int n = 1; n <= kPalms; ++n) {
        auto* palm = new CPalm(GetCore(), kMapModels, qelcore::FormatWide(L"List_%.2d", n).c_str(),
                               qelcore::FormatWide(L"stolb_%.2d", n).c_str());
        m_palms.push_back(palm);
        g_MapObjects.push_back(palm);
    }
}

void CMainFrame::UpdateTraffic(float dt) {
    for (int v = 0; v < CMapTraffic::kVehicleCount; ++v) {
        CMoveOnCurveFrameAnimObj* vehicle = m_traffic.Vehicle(static_cast<CMapTraffic::EVehicle>(v));
        if (vehicle) vehicle->Update(v == CMapTraffic::kLiner ? dt : dt * m_pace.timeScale, nullptr);
    }
}

void CMainFrame::DrawTraffic() {
    // The airplanes fly over everything; the other vehicles are drawn with the map's objects.
    for (CMapTraffic::EVehicle plane : {CMapTraffic::kAirplane1, CMapTraffic::kAirplane2})
        if (CMoveOnCurveFrameAnimObj* vehicle = m_traffic.Vehicle(plane)) vehicle->Render();
    m_ufos.Draw(g_pPersonage ? &g_pPersonage->Data() : nullptr);
}

void CMainFrame::ReleaseTraffic() {
    for (CMoveOnCurveFrameAnimObj* vehicle : m_traffic.MapDrawn()) std::erase(g_MapObjects, vehicle);
    m_traffic.Release();
    m_ufos.Release();
    for (CPalm*& palm : m_palms) {
        std::erase(g_MapObjects, palm);
        delete palm;
    }
    m_palms.clear();
}
