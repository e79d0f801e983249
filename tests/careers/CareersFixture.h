// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped data over a headless core, a player character, the trophies
// window (trophy reports land in the record), the hint menu, the curtains,
// and mouse helpers in interface units (x right, z up).
#include <algorithm>
#include <memory>
#include <string>

#include "../velmo/VelmoFixture.h"
#include "Blind.h"
#include "BootyWin.h"
#include "Game.h"
#include "GiveTrophyWin.h"
#include "HintMenu.h"
#include "HintMenuSlot.h"
#include "Item.h"
#include "OfferScreens.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "VelmoRegistry.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Random.h"
#include "qelgame/MouseCursor.h"

namespace careers_test {

// A screen the curtain can open and close, counting what it was asked.
struct SScreen : ICurtainTarget {
    int closed = 1, shows = 0, hides = 0;
    int GetCurtainClosed() const override { return closed; }
    void CurtainShow() override { closed = 0, ++shows; }
    void CurtainHide() override { closed = 1, ++hides; }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
};

class CareersTest : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        CVelmo::InitTextSections();
        qel::SRand(7);
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        g_pBootyWin = new CBootyWin(core.get());
        g_pBootyWin->LoadForm();
        IOfferReports::Install(&offerScreens);
        CVelmo::InitRequirementNames();
        qelgame::CalculateInterfaceKoef(core.get());
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        TearDownRound();
        cursor.reset();
        IOfferReports::Install(nullptr);
        delete g_pBootyWin;
        g_pBootyWin = nullptr;
        g_pPersonage = nullptr;
        personage.reset();
        VelmoTest::TearDown();
    }
    // The hint menu and the curtains gone (between the rounds of a table too).
    void TearDownRound() {
        g_TutorialHints.SetOnFinished(nullptr);
        g_TutorialHints.FinishHint();
        g_TutorialHints.SetOwner(nullptr, nullptr);
        delete g_pHintMenu;
        g_pHintMenu = nullptr;
        for (CBlind* c : {g_blind, g_pOverlayBlind})
            if (c) std::fill(std::begin(c->m_slots), std::end(c->m_slots), nullptr);
        delete g_blind;
        g_blind = nullptr;
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
    }

    void MakeHintMenu() {
        auto menu = std::make_unique<CHintMenu>(core.get());
        ASSERT_TRUE(menu->Load(L"Data\\Interface\\HintMenu.xml"));
        g_pHintMenu = new CHintMenuSlot(std::move(menu));
        g_TutorialHints.SetOwner(&g_pHintMenu, &g_pPersonage);
        g_TutorialHints.InitHints();
    }
    void MakeCurtains() {
        g_blind = CreateBlind(core.get());
        g_pOverlayBlind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        ASSERT_NE(g_pOverlayBlind, nullptr);
    }
    // Runs the screen curtain until it is idle again (at most 5 s).
    void RunCurtain() {
        for (int i = 0; i < 500 && g_blind->m_active; ++i) g_blind->Update(0.01f);
    }
    // Holds the screen curtain busy (as a pop-up's fade would).
    void BusyCurtain() { g_blind->Start(1.0f, 7.0f, 0.1f, nullptr); }

    SPersonageData& Data() { return personage->Data(); }
    CPersonageFields Fields() { return CPersonageFields(personage->Data()); }
    float Trophy(int id) { return Data().trophies[id]; }

    // The mouse to an interface point; a frame of input.
    void MoveMouse(float x, float z) {
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
        Frame();
    }
    // A press and a release at the mouse's place, each with its frame; `update` runs after each.
    template <class F> void Click(F update) {
        for (bool down : {true, false}) {
            core->GetInput()->OnMouseButton(0, down);
            Frame();
            update();
        }
    }
    void Frame() {
        core->GetInput()->Update();
        cursor->Update(0.02f);
    }
    qelcore::CNullRenderDevice* Device() {
        return static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }

    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
    COfferScreens offerScreens;
};

} // namespace careers_test
