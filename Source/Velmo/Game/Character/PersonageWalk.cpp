// SPDX-License-Identifier: GPL-3.0-or-later
// Walking on the city map: the path is held destination first, so the walk
// eats it from the back; the last element is the way point being left.
#include "Personage.h"

#include "DayScreens.h"
#include "WayGraph.h"
#include "qelcore/Log.h"

namespace {

// A stretch this short is walked at once: dividing by its length would not end.
constexpr float kShortestStretch = 1e-4f;
constexpr float kDefaultWalkSpeed = 35.0f;
constexpr float kDefaultHomeWalkSpeed = 800.0f;

const CWayGraph* Graph() { return g_pWayGraph && g_pWayGraph->Count() > 0 ? g_pWayGraph : nullptr; }

// A speed from the record, or its default when the record's cannot move anyone.
float UsableSpeed(float speed, float fallback) { return speed > 0.0f && speed < 1e30f ? speed : fallback; }

} // namespace

void CPersonage::PlaceAtCurrentWayPoint() {
    const CWayGraph* graph = Graph();
    if (!graph || !graph->IsPoint(m_Data.currentWayPoint)) return;
    const CVector3& p = graph->Point(m_Data.currentWayPoint);
    m_Data.walkPos[0] = p.x;
    m_Data.walkPos[1] = p.z;
}

void CPersonage::ResetPosition() {
    m_Data.walkProgress = 0.0f;
    m_Data.dayState = kDayIdle;
    m_Data.walkReserved = 0;
    m_Data.currentWayPoint = 0;
    m_Data.pathCount = 0;
    m_Path.clear();
    PlaceAtCurrentWayPoint();
}

int CPersonage::WalkToWayPoint(int wayPoint) {
    const CWayGraph* graph = Graph();
    if (!graph) return 0;
    SPersonageData& d = m_Data;
    if (d.dayState == kDayIdle) {
        std::vector<uint32_t> path;
        if (!FindShortestPath(d.currentWayPoint, wayPoint, path, graph->Rows(), graph->Count())) return 0;
        m_Path = std::move(path);
        d.walkProgress = 0.0f;
        d.dayState = kDayWalkToPlace;
        d.pathCount = static_cast<int32_t>(m_Path.size());
        return 1;
    }
    // Turning while under way: finish the stretch being walked, then go on from
    // its end toward the new goal. On the last stretch the walk just ends.
    if (d.dayState != kDayWalkToPlace || m_Path.size() <= 2) return 0;
    const uint32_t leaving = m_Path.back();
    const uint32_t reaching = m_Path[m_Path.size() - 2];
    std::vector<uint32_t> path;
    if (static_cast<int>(reaching) == wayPoint)
        path.push_back(reaching);
    else if (!FindShortestPath(static_cast<int>(reaching), wayPoint, path, graph->Rows(), graph->Count()))
        return 0;
    path.push_back(leaving);
    m_Path = std::move(path);
    d.pathCount = static_cast<int32_t>(m_Path.size());
    return 1;
}

void CPersonage::GoHome() {
    SPersonageData& d = m_Data;
    if (d.dayState == kDayWalkHome || d.dayState == kDayNight) return;
    if (d.homeMarks[0] == 0) d.homeMarks[0] = 1;
    if (d.homeSwitch) {
        d.dayState = kDayNight;
        return;
    }
    const std::optional<int> homeDoor = IDayScreens::Current().DoorOfBuilding(d.homeType);
    if (!homeDoor) {
        qelcore::InitError(L"TiedNode is not defined!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    d.dayState = kDayWalkHome;
    d.walkProgress = 0.0f;
    m_Path.clear();
    if (const CWayGraph* graph = Graph())
        FindShortestPath(d.currentWayPoint, *homeDoor, m_Path, graph->Rows(), graph->Count());
    d.pathCount = static_cast<int32_t>(m_Path.size());
    if (m_Path.empty()) d.dayState = kDayNight;   // already there, or no way home: the night starts here
}

void CPersonage::UpdateWalk(float dt, int homeward) {
    const CWayGraph* graph = Graph();
    if (!graph || m_Path.empty()) return;
    SPersonageData& d = m_Data;
    for (uint32_t point : m_Path) {
        if (graph->IsPoint(static_cast<int>(point))) continue;
        qelcore::LogWarning(qelcore::FormatWide(L"The walk leads to way point %i, which the city does not have.",
                                                static_cast<int>(point)));
        ResetPosition();
        return;
    }

    if (d.walkProgress >= 1.0f || m_Path.size() == 1) {
        d.walkProgress = 0.0f;
        if (m_Path.size() > 1) m_Path.pop_back();
        if (m_Path.size() == 1) {
            d.currentWayPoint = static_cast<int32_t>(m_Path.front());
            PlaceAtCurrentWayPoint();
            const IDayScreens::EEntry entry =
                homeward ? IDayScreens::kNoEntry : IDayScreens::Current().EnterPlaceAt(d.currentWayPoint);
            // A busy curtain: the character waits at the door and knocks again next frame.
            if (entry != IDayScreens::kCurtainBusy) m_Path.clear();
            if (homeward) d.dayState = kDayNight;
            else if (entry == IDayScreens::kEntering) d.dayState = kDayInPlace;
            // No building at this door, or one that cannot open: idle there, so clicks count again.
            else if (entry == IDayScreens::kNoEntry) d.dayState = kDayIdle;
        }
        d.pathCount = static_cast<int32_t>(m_Path.size());
        return;
    }

    const CVector3& a = graph->Point(static_cast<int>(m_Path.back()));
    const CVector3& b = graph->Point(static_cast<int>(m_Path[m_Path.size() - 2]));
    const float length = CVector3::Length(a - b);
    const float walkSpeed = UsableSpeed(d.walkSpeed, kDefaultWalkSpeed);
    if (!homeward && length / (walkSpeed * kWalkSpeedFactor) >= d.dayTimeLeft * 0.5f) {
        // The day cannot pay for this stretch: turn home from the point being left.
        d.currentWayPoint = static_cast<int32_t>(m_Path.back());
        GoHome();
        if (d.dayState != kDayWalkHome) {   // at home already, or no way home: the night starts here
            m_Path.clear();
            d.pathCount = 0;
            d.walkProgress = 0.0f;
            d.dayState = kDayNight;
        }
        PlaceAtCurrentWayPoint();
        return;
    }
    if (length <= kShortestStretch) {
        d.walkProgress = 1.0f;
        d.walkPos[0] = b.x;
        d.walkPos[1] = b.z;
        return;
    }
    const float t = d.walkProgress;
    d.walkPos[0] = (1.0f - t) * a.x + t * b.x;
    d.walkPos[1] = (1.0f - t) * a.z + t * b.z;
    if (homeward) {
        d.walkProgress += UsableSpeed(d.homeWalkSpeed, kDefaultHomeWalkSpeed) * dt / length;
    } else {
        d.walkProgress += kWalkSpeedFactor * walkSpeed * dt / length;
        d.dayTimeLeft -= kWalkDayHoursPerSecond * dt;
        d.satiety -= dt * d.walkSatietyRate;
        d.fatigue += kWalkFatiguePerSecond * dt;
    }
    // The map's vehicle figure moves with the walk once the city map draws one.
}
