// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A character on a city graph of the test's own, with places at chosen doors.
// The module-wide graph and place list are swapped in for the test and back,
// with the game's day screens finding the places.
#include <memory>
#include <vector>

#include "Blind.h"
#include "CurtainTarget.h"
#include "Place.h"
#include "VelmoDayScreens.h"
#include "VelmoRegistry.h"
#include "WalkFixture.h"
#include "WayGraph.h"

namespace walk_test {

// A place the curtain can open: what arrival at its door starts.
class CEnterablePlace : public CPlace {
public:
    CEnterablePlace() : CPlace(nullptr, nullptr) {}
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { m_closed = 0; }
    void CurtainHide() override { m_closed = 1; }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
};

class CityTest : public PersonageTest {
protected:
    void SetUp() override {
        PersonageTest::SetUp();
        m_savedGraph = g_pWayGraph;
        m_savedPlaces.swap(g_Places);
        g_pWayGraph = nullptr;
        m_savedCurtain = g_blind;
        g_blind = &curtain;
        IDayScreens::Install(&m_dayScreens);
    }
    void TearDown() override {
        IDayScreens::Install(nullptr);
        g_blind = m_savedCurtain;
        for (CPlace* p : g_Places) delete p;
        g_Places.clear();
        delete g_pWayGraph;
        g_pWayGraph = m_savedGraph;
        g_Places.swap(m_savedPlaces);
        PersonageTest::TearDown();
    }
    // Takes the graph over.
    void UseGraph(CWayGraph* graph) {
        delete g_pWayGraph;
        g_pWayGraph = graph;
    }
    // A place that can be entered (every place is a curtain target).
    CPlace* AddPlace(int buildingType, int wayPoint) {
        CPlace* p = new CEnterablePlace();
        p->m_buildingType = buildingType;
        p->m_wayPointIndex = wayPoint;
        g_Places.push_back(p);
        return p;
    }
    // Runs walking steps of dt while the state stays `state`; the number of steps.
    int WalkWhile(int state, float dt, int homeward, int limit = 100000) {
        int steps = 0;
        while (D().dayState == state && steps < limit) {
            pers->UpdateWalk(dt, homeward);
            ++steps;
        }
        return steps;
    }

    CBlind curtain{nullptr};   // the screen curtain, idle

private:
    CBlind* m_savedCurtain = nullptr;
    CDayScreens m_dayScreens;
    CWayGraph* m_savedGraph = nullptr;
    std::vector<CPlace*> m_savedPlaces;
};

} // namespace walk_test
