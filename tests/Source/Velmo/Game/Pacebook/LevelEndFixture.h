// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped data over a headless core with sound, a player character, the
// level tasks of Tasks.xml, the hint panel, both curtains and the shared
// effects: what the level-won and level-lost screens and the letters use.
// The city map is a bare form whose two buttons are the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VelmoFixture.h"
#include "Blind.h"
#include "LevelTasks.h"
#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TextManager.h"

namespace levelend_test {

class LevelEndTest : public velmo_test::VelmoTest {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        CVelmo::InitTextSections();
        qelgame::CalculateInterfaceKoef(core.get());
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        ASSERT_GT(core->GetSound()->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml"), 0);
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        personage->ResetData();
        g_pPersonage = personage.get();
        g_pLevelTasks = new CLevelTasks(core.get());
        ASSERT_EQ(g_pLevelTasks->Load(L"Data\\Velmo\\XMLs\\Tasks.xml"), CLevelTasks::kLevels);
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        g_blind = CreateBlind(core.get());
        g_pOverlayBlind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        map = new CMainFrame(core.get());
        mapMenu = std::make_unique<qelgame::CGUIBaseObject>(core.get());
        mapNetwork = std::make_unique<qelgame::CGUIBaseObject>(core.get());
        map->m_hud.m_pBMenu = mapMenu.get();
        map->m_hud.m_pBPacebook = mapNetwork.get();
        g_pMainFrame = map;
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        g_pMainFrame = nullptr;
        map->m_hud.m_pBMenu = map->m_hud.m_pBPacebook = nullptr;
        delete map;
        for (CBlind* c : {g_blind, g_pOverlayBlind})
            if (c) std::fill(std::begin(c->m_slots), std::end(c->m_slots), nullptr);
        delete g_blind;
        g_blind = nullptr;
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
        delete g_pUniHint;
        g_pUniHint = nullptr;
        delete g_pLevelTasks;
        g_pLevelTasks = nullptr;
        g_pPersonage = nullptr;
        personage.reset();
        CVelmo::ReleaseParticleEffects();
        cursor.reset();
        VelmoTest::TearDown();
    }

    SPersonageData& Data() { return personage->Data(); }
    CPersonageFields Fields() { return CPersonageFields(personage->Data()); }
    const std::wstring& Text(const wchar_t* section, const std::wstring& key) const {
        return core->GetTextManager()->GetText(section, key);
    }
    bool Playing(const wchar_t* sound) const { return core->GetSound()->IsPlaying(sound); }
    // Marks a level's task done (or open) by its position in the list.
    void SetTaskDone(int level, size_t task, int done) { g_pLevelTasks->Level(level)->tasks.at(task)->done = done; }
    bool MapButtonsEnabled() const { return mapMenu->GetEnable() && mapNetwork->GetEnable(); }
    void SetMapButtons(int enable) {
        mapMenu->SetEnable(enable);
        mapNetwork->SetEnable(enable);
    }

    // The cursor to an interface point (x right, z up), then a press and a release, a frame each.
    template <class W> void Click(W& window, float x, float z) {
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
        for (int step : {0, 1, 2}) {
            if (step > 0) core->GetInput()->OnMouseButton(0, step == 1);
            core->GetInput()->Update();
            cursor->Update(kDt);
            window.Update(kDt, cursor.get());
        }
    }
    // Clicks a control at its own place.
    template <class W> void ClickControl(W& window, const qelgame::CGUIBaseObject& control) {
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(control.GetRect(l, b, r, t));
        Click(window, (l + r) / 2.0f, (b + t) / 2.0f);
    }
    template <class W> void Run(W& window, float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) window.Update(kDt, nullptr);
    }

    std::unique_ptr<qelgame::CMouseCursor> cursor;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<qelgame::CGUIBaseObject> mapMenu, mapNetwork;
    CMainFrame* map = nullptr;
};

} // namespace levelend_test
