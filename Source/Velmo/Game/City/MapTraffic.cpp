// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapTraffic.h"

#include <memory>
#include <string>

#include "CurveMan.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "SimpleFrameAnim.h"

namespace {

const std::wstring kFramesFolder = L"Data\\Velmo\\XMLs\\FrameAnimations\\";
const std::wstring kCurvesFolder = L"Data\\Velmo\\XMLs\\CurvesXMLs\\";

constexpr float kCarSpeed = 0.5f;

std::unique_ptr<CCurveMan> FileCurve(const wchar_t* file, float speed) {
    // The file name is joined to the curves folder.
    return std::make_unique<CCurveMan>(speed, (kCurvesFolder + file).c_str());
}

// The first airplane's round over the whole map.
std::unique_ptr<CCurveMan> AirplaneCurve() {
    // Twelve points on the map plane (y is 0), run at speed 0.1.
    return std::make_unique<CCurveMan>(
        0.1f, std::initializer_list<qelmath::Vec3>{
                  {-805, 0, 457}, {-2, 0, -465}, {-300, 0, -482}, {653, 0, -222}, {825, 0, 477}, {801, 0, 475},
                  {-354, 0, 461}, {-640, 0, 434}, {-431, 0, -285}, {-825, 0, -242}, {268, 0, -277}, {523, 0, -258}});
}

// The truck's loop through the port, in two pieces.
std::unique_ptr<CCurveMan> TruckCurve() {
    auto curve = std::make_unique<CCurveMan>(
        0.1f, std::initializer_list<qelmath::Vec3>{
                  {-136, 0, 140}, {-223, 0, 154}, {-154, 0, 176}, {-112, 0, 194}, {-56, 0, 238}, {-9, 0, 348},
                  {48, 0, 257}, {69, 0, 214}, {100, 0, 192}, {172, 0, 153}, {202, 0, 140}, {151, 0, 129}});
    // The sub-curve starts where the main one ends at (151, 0, 129) and ends at (−135, 0, 139),
    // beside the main curve's start, closing the loop at the faster speed of 0.6.
    curve->AddSubCurve(new CCurveMan(0.6f, {{151, 0, 129}, {97, 0, 119}, {44, 0, 86}, {34, 0, 53}, {-73, 0, 121},
                                            {-135, 0, 139}}));
    return curve;
}

} // namespace

CSimpleFrameAnim* CMapTraffic::LoadFrames(const wchar_t* file) {
    auto* anim = new CSimpleFrameAnim(m_core);
    anim->LoadFromXml(kFramesFolder + file);   // a missing file is logged; the vehicle then draws nothing
    return anim;
}

void CMapTraffic::Add(EVehicle which, const wchar_t* frames, const wchar_t* sound) {
    // LoadFrames never gives null, so every added vehicle has an animation object. Add writes over
    // its slot, which Build empties first.
    m_frames[which] = LoadFrames(frames);
    m_vehicles[which] = new CMoveOnCurveFrameAnimObj(m_core, sound);
    m_vehicles[which]->SetFrameAnim(m_frames[which]);
}

void CMapTraffic::Build() {
    // Release clears the old vehicles, frames and MapDrawn, so a second Build starts from empty
    // slots.
    Release();
    Add(kAirplane1, L"FlyingAirPlane.xml", L"Samalet_propeller");
    m_vehicles[kAirplane1]->SetCurve(AirplaneCurve());
    m_vehicles[kAirplane1]->SetWaitRange(10.0f, 40.0f);
    Add(kAirplane2, L"FlyingAirPlane.xml", L"Samalet_propeller2");
    m_vehicles[kAirplane2]->SetCurve(FileCurve(L"WayAirplane2.xml", 0.1f));
    m_vehicles[kAirplane2]->SetWaitRange(15.0f, 50.0f);

    const wchar_t* carWays[] = {L"WayCar0.xml", L"WayCar1.xml", L"WayCar2.xml",
                                L"WayCar3.xml", L"WayCar4.xml", L"WayCar5.xml"};
    // Car i fills slot kCar1 + i, which relies on the six car values being consecutive in
    // EVehicle. Each car gets its own animation object, all loaded from Car_01.
    for (int i = 0; i < 6; ++i) {
        const auto car = static_cast<EVehicle>(kCar1 + i);
        Add(car, L"Car_01.xml", nullptr);
        m_vehicles[car]->SetCurve(FileCurve(carWays[i], kCarSpeed));
    }
    Add(kBus1, L"Bus.xml", nullptr);
    m_vehicles[kBus1]->SetCurve(FileCurve(L"WayBus.xml", kCarSpeed));
    Add(kBus2, L"Bus.xml", nullptr);
    m_vehicles[kBus2]->SetCurve(FileCurve(L"WayBus2.xml", kCarSpeed));
    Add(kTruck, L"Kamaz.xml", nullptr);
    m_vehicles[kTruck]->SetCurve(TruckCurve());
    // By EVehicle's order, this range covers the six cars, both buses and the truck, but neither
    // the airplanes nor the liner.
    for (int v = kCar1; v <= kTruck; ++v) {
        m_vehicles[v]->GetCurve()->ShareSpeed();
        m_vehicles[v]->StartMoving();
    }

    Add(kLiner, L"Liner.xml", nullptr);
    m_vehicles[kLiner]->SetCurve(FileCurve(L"WayLiner.xml", 0.075f));
    m_vehicles[kLiner]->SetFrameCount(164);
    m_vehicles[kLiner]->SetSquash(1.3f);
    m_vehicles[kLiner]->StartMoving();

    // The airplanes and car 6 are left out of this list.
    for (EVehicle v : {kCar1, kCar2, kCar3, kCar4, kCar5, kBus1, kBus2, kTruck, kLiner})
        m_mapDrawn.push_back(m_vehicles[v]);
}

void CMapTraffic::Update(float dt, qelgame::CMouseCursor* cursor) {
    // Empty slots are skipped.
    for (CMoveOnCurveFrameAnimObj* vehicle : m_vehicles)
        if (vehicle) vehicle->Update(dt, cursor);
}

void CMapTraffic::Load(int flags) {
    // Each loaded frame animation gets the same flags; this applies equally to UnLoad.
    for (CSimpleFrameAnim* frames : m_frames)
        if (frames) frames->Load(flags);
}

void CMapTraffic::UnLoad(int flags) {
    for (CSimpleFrameAnim* frames : m_frames)
        if (frames) frames->UnLoad(flags);
}

void CMapTraffic::Release() {
    // Each slot is nulled, so Vehicle() gives null afterwards and a second Release deletes
    // nothing. The vehicles go before the frame animations they were given.
    m_mapDrawn.clear();
    for (auto*& vehicle : m_vehicles) {
        delete vehicle;
        vehicle = nullptr;
    }
    for (auto*& frames : m_frames) {
        delete frames;
        frames = nullptr;
    }
}
