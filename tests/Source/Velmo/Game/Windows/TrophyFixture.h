// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped data over a headless core, a player character, and the trophies
// window and the award popup made and loaded as the game's start makes them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShellHookScopes.h"
#include "VelmoFixture.h"
#include "BootyCard.h"
#include "BootyWin.h"
#include "GiveTrophyWin.h"
#include "KeptSave.h"
#include "Item.h"
#include "OfferScreens.h"
#include "Personage.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/MouseCursor.h"

namespace trophy_test {

class TrophyTest : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        CVelmo::InitTextSections();
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        g_pGiveTrophyWin = new CGiveTrophyWin(core.get());
        g_pGiveTrophyWin->LoadForm();
        g_pBootyWin = new CBootyWin(core.get());
        g_pBootyWin->LoadForm();
        offerScreens.emplace();
        qelgame::CalculateInterfaceKoef(core.get());
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        cursor.reset();
        offerScreens.reset();
        delete g_pGiveTrophyWin;
        g_pGiveTrophyWin = nullptr;
        delete g_pBootyWin;
        g_pBootyWin = nullptr;
        g_pPersonage = nullptr;
        personage.reset();
        VelmoTest::TearDown();
    }

    // A save the game kept (tests/data), loaded over a new character as the main menu's Play loads it.
    void StartFrom(const char* relative) {
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, relative, 0), 1) << relative;
    }
    CBootyWin& Win() { return *g_pBootyWin; }
    CGiveTrophyWin& Popup() { return *g_pGiveTrophyWin; }
    SPersonageData& Data() { return personage->Data(); }
    float Trophy(int id) { return Data().trophies[id]; }
    // The queued trophy ids, in slot order, taken out of the queue.
    std::vector<int> TakeAllPending() {
        std::vector<int> ids;
        while (personage->HasPending()) ids.push_back(personage->TakePending().id);
        return ids;
    }
    std::wstring CardTitle(int id) { return Win().Card(id)->Title()->GetText(); }
    // Runs the popup until it has faded out after OK (at most 5 s).
    void FadeOutPopup() {
        Popup().Hide();
        for (int i = 0; i < 250 && Popup().GetVisible(); ++i) Popup().Update(0.02f, nullptr);
    }
    void RunPopup(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) Popup().Update(0.02f, nullptr);
    }

    // The cursor to an interface point (x right, z up), then a press and a release, a frame each.
    void Click(qelgame::CGUIBaseObject& window, float x, float z) {
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
        for (int step : {0, 1, 2}) {
            if (step > 0) core->GetInput()->OnMouseButton(0, step == 1);
            core->GetInput()->Update();
            cursor->Update(0.02f);
            window.Update(0.02f, cursor.get());
        }
    }

    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
    std::optional<rwtest::COfferScreensScope> offerScreens;
};

} // namespace trophy_test
