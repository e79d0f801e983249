// SPDX-License-Identifier: GPL-3.0-or-later
// The traffic set built from the shipped data: twelve vehicles with their
// frames, curves and set-up, the nine the map draws, and every file, model
// and sound they name.
#include <set>

#include "MapTraffic.h"
#include "TrafficFixture.h"
#include "qelcore/Log.h"
#include "qelcore/Random.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"

namespace traffictest {

namespace {

// One expected set-up per vehicle. A subCurves value of -1 means the sub-curve count is not
// checked for that vehicle.
struct SVehicleCase {
    CMapTraffic::EVehicle which;
    int frames;
    float squash;
    int state;
    int subCurves;
    const wchar_t* sound;
};

// Covers only some of the vehicles. Only the two airplanes start waiting and have a propeller
// sound; all the rest start running without one.
const SVehicleCase kVehicles[] = {
    {CMapTraffic::kAirplane1, 64, 1.7f, CMoveOnCurveFrameAnimObj::kWaiting, 0, L"Samalet_propeller"},
    {CMapTraffic::kAirplane2, 64, 1.7f, CMoveOnCurveFrameAnimObj::kWaiting, 0, L"Samalet_propeller2"},
    {CMapTraffic::kCar1, 64, 1.7f, CMoveOnCurveFrameAnimObj::kRunning, 2, L""},
    {CMapTraffic::kCar6, 64, 1.7f, CMoveOnCurveFrameAnimObj::kRunning, -1, L""},
    {CMapTraffic::kBus2, 64, 1.7f, CMoveOnCurveFrameAnimObj::kRunning, -1, L""},
    {CMapTraffic::kTruck, 64, 1.7f, CMoveOnCurveFrameAnimObj::kRunning, 1, L""},
    {CMapTraffic::kLiner, 164, 1.3f, CMoveOnCurveFrameAnimObj::kRunning, 0, L""},
};

} // namespace

// Builds the traffic from the shipped data and fails on any error logged during Build, ignoring
// log entries written before it.
TEST_F(TrafficTest, TheTrafficIsBuiltFromTheShippedFramesAndCurves) {
    const size_t before = qelcore::GetLogEntries().size();
    CMapTraffic traffic(core.get());
    traffic.Build();
    const auto& log = qelcore::GetLogEntries();
    for (size_t i = before; i < log.size(); ++i)
        EXPECT_NE(log[i].level, qelcore::LogLevel::Error) << qelcore::WideToUtf8(log[i].text);
    for (const SVehicleCase& c : kVehicles) {
        CMoveOnCurveFrameAnimObj* v = traffic.Vehicle(c.which);
        ASSERT_NE(v, nullptr);
        // Both the animation's own frame count and the vehicle's count must match, since the
        // heading-to-frame mapping wraps at the vehicle's count.
        EXPECT_EQ(v->GetFrameAnim()->FrameCount(), c.frames) << c.which;
        EXPECT_EQ(v->GetFrameCount(), c.frames) << c.which;
        EXPECT_EQ(v->GetSquash(), c.squash) << c.which;
        EXPECT_EQ(v->GetState(), c.state) << c.which;
        EXPECT_EQ(v->GetSoundName(), c.sound) << c.which;
        EXPECT_NE(v->GetTestArrow(), nullptr) << c.which;
        EXPECT_GT(v->GetCurve()->GetLength(), 100.0f) << c.which;
        if (c.subCurves >= 0) { EXPECT_EQ(v->GetCurve()->GetSubCurveCount(), c.subCurves) << c.which; }
    }
    // The truck's two pieces share one pace (units a second).
    CCurveMan* truck = traffic.Vehicle(CMapTraffic::kTruck)->GetCurve();
    // A curve's speed appears to be a share of its length per second, so speed × length is the
    // pace in units per second. The whole truck curve and its first piece must give the same pace
    // within 0.01.
    EXPECT_NEAR(truck->GetSpeed() * truck->GetLength(),
                truck->GetSubCurve(0)->GetSpeed() * truck->GetSubCurve(0)->GetLength(), 1e-2f);
    EXPECT_EQ(traffic.Vehicle(CMapTraffic::kAirplane1)->GetCurve()->GetPoints().size(), 12u);
    EXPECT_EQ(traffic.Vehicle(CMapTraffic::kLiner)->GetCurve()->GetSpeed(), 0.075f);

    // Collected into a set so that a vehicle listed twice would be counted once. The loop then
    // requires each vehicle other than the airplanes and car 6 to appear exactly once.
    const std::set<CMoveOnCurveFrameAnimObj*> drawn(traffic.MapDrawn().begin(), traffic.MapDrawn().end());
    EXPECT_EQ(drawn.size(), 9u);
    for (int v = 0; v < CMapTraffic::kVehicleCount; ++v) {
        const auto which = static_cast<CMapTraffic::EVehicle>(v);
        const bool unseen = which == CMapTraffic::kAirplane1 || which == CMapTraffic::kAirplane2 ||
                            which == CMapTraffic::kCar6;
        EXPECT_EQ(drawn.count(traffic.Vehicle(which)), unseen ? 0u : 1u) << "vehicle " << v;
    }
    // After Release, Vehicle returns null and the draw list is empty.
    traffic.Release();
    EXPECT_EQ(traffic.Vehicle(CMapTraffic::kCar1), nullptr);
    EXPECT_TRUE(traffic.MapDrawn().empty());
}

TEST_F(TrafficTest, VehiclesDriveAndTurnOnTheirRoads) {
    // Seeding the random source makes the 300 ticks (15 s at 0.05 s) replay the same way every
    // run.
    qel::SRand(3);
    CMapTraffic traffic(core.get());
    traffic.Build();
    std::set<int> carFrames;
    qelmath::Vec3 start = traffic.Vehicle(CMapTraffic::kBus1)->GetPosition();
    for (int i = 0; i < 300; ++i) {
        traffic.Update(0.05f, nullptr);
        carFrames.insert(traffic.Vehicle(CMapTraffic::kCar3)->GetFrameAnim()->m_frameIndex);
        // No vehicle's frame index may reach its frame count at any tick; an index equal to the
        // count would be past the sheet.
        for (CMoveOnCurveFrameAnimObj* v : traffic.MapDrawn()) ASSERT_LT(v->GetFrameAnim()->m_frameIndex, v->GetFrameCount());
    }
    EXPECT_NE(traffic.Vehicle(CMapTraffic::kBus1)->GetPosition(), start);
    EXPECT_GE(carFrames.size(), 2u) << "a car on a bending road shows more than one heading";
    // The car frames take the shared sheet, so the map can swap it for another colour.
    for (int f = 0; f < 64; f += 21) {
        auto* anim = traffic.Vehicle(CMapTraffic::kCar1)->GetFrameAnim();
        anim->m_frameIndex = f;
        ASSERT_NE(anim->CurrentFrame(), nullptr);
        EXPECT_NE(anim->CurrentFrame()->GetTexture(), nullptr);
    }
}

TEST_F(TrafficTest, EveryFileModelAndSoundTheTrafficNamesIsShipped) {
    // Each propeller sound must be known, sit on the fixed channel, play with result 0 and then
    // report playing.
    for (const wchar_t* sound : {L"Samalet_propeller", L"Samalet_propeller2"}) {
        EXPECT_TRUE(core->GetSound()->HasSound(sound));
        EXPECT_EQ(core->GetSound()->GetChannel(sound), qelgame::SND_FIXED);
        EXPECT_EQ(core->GetSound()->Play(sound, 0.0f, 0), 0) << "its file loads";
        EXPECT_TRUE(core->GetSound()->IsPlaying(sound));
    }
    qelgame::CStaticObject3D arrow(core.get());
    EXPECT_EQ(arrow.LoadModel(L"Vm_test_strelka.QELM", L"Vm_test_strelka", 11, 0), 1);
    // Car frames are textured by the sheet the map swaps.
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(L"Data\\Models\\Vm_traffic_car.QELM"));
    int objects = 0;
    // Every one of the 64 top-level objects in the car model must name the same texture sheet.
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e), ++objects)
        EXPECT_EQ(qelxml::AttrText(e, L"Texture"), L"Vm_map_car_x64.tga");
    EXPECT_EQ(objects, 64);
    // Loads the liner's curve directly with the liner's speed of 0.075 to check its file on its
    // own.
    CCurveMan liner(0.075f, L"Data\\Velmo\\XMLs\\CurvesXMLs\\WayLiner.xml");
    EXPECT_EQ(liner.GetSubCurveCount(), 0) << "one piece: the liner's speed is not shared";
    EXPECT_GE(liner.GetPoints().size(), 2u);
}

} // namespace traffictest
