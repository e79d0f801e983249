#pragma once
// The city map opened directly on the shipped data: the places of
// Buildings.xml with their map models, the map screen loaded as the game
// loads it, the hint panel and a fresh character standing at the start point.
#include <gtest/gtest.h>

#include "../velmo/VelmoFixture.h"
#include "Blind.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "UniHint.h"
#include "VelmoRegistry.h"

namespace city_test {

class CityMap : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        CMessageBox::SetCore(core.get());
        ASSERT_EQ(CVelmo::LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml"), 1);
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        map = new CMainFrame(core.get());
        map->LoadForm();
        g_pMainFrame = map;
        person = new CPersonage(core.get(), nullptr);
        person->ResetData();
        g_pPersonage = person;
        loadEntries = NewEntries(qelcore::LogLevel::Error).size() + NewEntries(qelcore::LogLevel::Warning).size();
    }
    void TearDown() override {
        g_pPersonage = nullptr;
        delete person;
        g_pMainFrame = nullptr;
        delete map;
        for (CPlace* place : g_Places) delete place;
        g_Places.clear();
        g_MapObjects.clear();
        g_MapDrawOrder.clear();
        delete g_pUniHint;
        g_pUniHint = nullptr;
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        VelmoTest::TearDown();
    }
    SPersonageData& D() { return person->Data(); }
    CPersonageFields Fields() { return CPersonageFields(person->Data()); }
    CPlace* PlaceOfType(int type) {
        for (CPlace* place : g_Places)
            if (place->m_buildingType == type) return place;
        return nullptr;
    }
    // Makes the two curtains the game has, for the steps that need them.
    void MakeCurtains() {
        g_blind = CreateBlind(core.get());
        g_pOverlayBlind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        ASSERT_NE(g_pOverlayBlind, nullptr);
    }
    void DeleteCurtains() {
        delete g_blind;
        g_blind = nullptr;
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
    }

    CMainFrame* map = nullptr;
    CPersonage* person = nullptr;
    size_t loadEntries = 0;
};

} // namespace city_test
