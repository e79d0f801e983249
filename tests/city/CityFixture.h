// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "VelmoDayScreens.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"

namespace city_test {

namespace fs = std::filesystem;

// A stand-in end screen the curtain can open.
struct SScreen : ICurtainTarget {
    int closed = 1;
    int GetCurtainClosed() const override { return closed; }
    void CurtainShow() override { closed = 0; }
    void CurtainHide() override { closed = 1; }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
};

class CityMap : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        core->GetSound()->Init(0);
        core->GetSound()->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml");
        CMessageBox::SetCore(core.get());
        ASSERT_EQ(CVelmo::LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml"), 1);
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        map = new CMainFrame(core.get());
        map->LoadForm();
        g_pMainFrame = map;
        IDayScreens::Install(&dayScreens);
        person = new CPersonage(core.get(), nullptr);
        person->ResetData();
        g_pPersonage = person;
        loadEntries = NewEntries(qelcore::LogLevel::Error).size() + NewEntries(qelcore::LogLevel::Warning).size();
    }
    void TearDown() override {
        g_pPersonage = nullptr;
        delete person;
        IDayScreens::Install(nullptr);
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
        DeleteCurtains();
        cursor.reset();
        VelmoTest::TearDown();
    }
    SPersonageData& D() { return person->Data(); }
    // A new input frame: the input takes its events, the cursor its place.
    void NextInput(float dt = 0.02f) {
        core->GetInput()->Update();
        cursor->Update(dt);
    }
    // Moves the mouse to a map point (x right, z up, origin at the centre).
    void MoveTo(float x, float z) {
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
    }
    void Button(int button, bool down) { core->GetInput()->OnMouseButton(button, down); }
    void Key(int dik, bool down) { core->GetInput()->OnKey(dik, down); }
    bool Playing(const wchar_t* sound) const { return core->GetSound()->IsPlaying(sound); }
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
        for (CBlind* c : {g_blind, g_pOverlayBlind})
            if (c) std::fill(std::begin(c->m_slots), std::end(c->m_slots), nullptr);
        delete g_blind;
        g_blind = nullptr;
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
    }

    std::unique_ptr<qelgame::CMouseCursor> cursor;
    CMainFrame* map = nullptr;
    CDayScreens dayScreens;
    CPersonage* person = nullptr;
    size_t loadEntries = 0;
};

} // namespace city_test
