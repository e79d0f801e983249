// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's traffic: two airplanes, six cars, two buses, a truck and a
// liner, each a frame animation driven along its curve. The map builds it
// while loading, updates it every frame it is shown, draws the vehicles of
// MapDrawn() among its other objects (depth-sorted) and releases it with itself.
#include <array>
#include <vector>

namespace qelgame {
class CGameCore;
class CMouseCursor;
} // namespace qelgame
class CMoveOnCurveFrameAnimObj;
class CSimpleFrameAnim;

class CMapTraffic {
public:
    enum EVehicle {
        kAirplane1, kAirplane2, kCar1, kCar2, kCar3, kCar4, kCar5, kCar6, kBus1, kBus2, kTruck, kLiner,
        kVehicleCount
    };

    explicit CMapTraffic(qelgame::CGameCore* core) : m_core(core) {}
    ~CMapTraffic() { Release(); }
    CMapTraffic(const CMapTraffic&) = delete;
    CMapTraffic& operator=(const CMapTraffic&) = delete;

    // Loads the frame animations and curves and starts every vehicle (again after Release).
    void Build();
    void Update(float dt, qelgame::CMouseCursor* cursor);
    // Engine load and unload of the frame animations (a display-device change).
    void Load(int flags);
    void UnLoad(int flags);
    void Release();

    // Null before Build and after Release.
    CMoveOnCurveFrameAnimObj* Vehicle(EVehicle which) const { return m_vehicles[which]; }
    // The vehicles the map draws with its own objects: cars 1 to 5, both buses,
    // the truck and the liner. The airplanes are drawn over them
    // (CMapMovers::Draw); car 6 is not drawn.
    const std::vector<CMoveOnCurveFrameAnimObj*>& MapDrawn() const { return m_mapDrawn; }

private:
    CSimpleFrameAnim* LoadFrames(const wchar_t* file);
    void Add(EVehicle which, const wchar_t* frames, const wchar_t* sound);

    qelgame::CGameCore* m_core;
    std::array<CMoveOnCurveFrameAnimObj*, kVehicleCount> m_vehicles{};   // owned
    std::array<CSimpleFrameAnim*, kVehicleCount> m_frames{};             // owned
    std::vector<CMoveOnCurveFrameAnimObj*> m_mapDrawn;
};
