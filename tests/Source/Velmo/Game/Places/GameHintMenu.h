// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's tutorial hints for a place test: the shipped hint menu in the
// game's slot, owned by the tutorial with the current character, and the
// places' hooks installed as the game's start installs them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HintMenuSlot.h"
#include "PlaceTutorial.h"
#include "TutorialHints.h"
#include "VelmoRegistry.h"

struct SGameHintMenu {
    CHintMenu* menu = nullptr;

    void Install(qelgame::CGameCore* core)
    {
        auto loaded = std::make_unique<CHintMenu>(core);
        ASSERT_TRUE(loaded->Load(L"Data\\Interface\\HintMenu.xml"));
        menu = loaded.get();
        g_pHintMenu = new CHintMenuSlot(std::move(loaded));
        g_TutorialHints.SetOwner(&g_pHintMenu, &g_pPersonage);
        g_TutorialHints.InitHints();
        g_placeTutorial.showHintByKey = [](const std::wstring& key, const qelmath::Vec3& p) {
            g_TutorialHints.ShowHintByKey(key.c_str(), p.x, p.y, p.z);
        };
        g_placeTutorial.setOnFinished = [](void (*onFinished)()) { g_TutorialHints.SetOnFinished(onFinished); };
        g_placeTutorial.isBusy = [] { return g_TutorialHints.IsBusy() != 0; };
        g_placeTutorial.boxTicked = [m = menu] { return m->GetObject() != 0; };
    }
    void Remove()
    {
        g_placeTutorial = {};
        g_TutorialHints.FinishHint();
        g_TutorialHints.SetOwner(nullptr, nullptr);
        delete g_pHintMenu;
        g_pHintMenu = nullptr;
        menu = nullptr;
    }
};
