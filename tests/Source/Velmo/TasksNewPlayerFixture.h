// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running game of the level tasks with the game's hint menu, and Tess made
// a new player in the main menu as a player makes one: her tutorial played on
// hint by hint, or its tips turned off with a hint's tick box.
#include <utility>

#include "ChooseBodyWin.h"
#include "ChooseGender.h"
#include "ColorWinMoreFlex.h"
#include "CreateUserWin.h"
#include "HintMenu.h"
#include "HintMenuSlot.h"
#include "LevelTasksWorldFixture.h"
#include "MenuWindows.h"
#include "TutorialHints.h"
#include "TutorialPlay.h"
#include "qelgame/GUIMessageBox.h"

namespace tasks_world {

// The hint menu made as the game object makes it, its box following the game's cursor.
class TasksNewPlayer : public TasksWorld {
protected:
    void SetUp() override {
        TasksWorld::SetUp();
        auto menu = std::make_unique<CHintMenu>(core.get());
        ASSERT_TRUE(menu->Load(L"Data\\Interface\\HintMenu.xml"));
        menu->SetCursor(cursor.get());
        g_pHintMenu = new CHintMenuSlot(std::move(menu));
    }
    void TearDown() override {
        delete g_pHintMenu;
        g_pHintMenu = nullptr;
        TasksWorld::TearDown();
    }
    // Tess made a new player in the main menu's new-player window (her name typed, OK) and her look
    // chosen as a new player chooses it (a woman, the first body, its colours): a new character,
    // her tutorial not begun, on the city map once its curtain is gone.
    void PlayAsNewTess() {
        ASSERT_TRUE(ShowCreateUserWindow(0));
        Frames(30);
        core->GetInput()->OnText(L"Tess");
        Frame();
        Click(g_pCreateUserWin->GetOkButton());
        for (int i = 0; i < 100 && g_pCreateUserWin->GetVisible(); ++i) Frame();
        ASSERT_FALSE(g_pCreateUserWin->GetVisible());
        ASSERT_TRUE(g_pWelcomeScreen->GetVisible());
        Click(g_pWelcomeScreen->GetChild(L"BPlay"));
        ASSERT_NE(g_pPersonage, nullptr);
        const std::pair<qelgame::CGUIForm*, const wchar_t*> steps[] = {
            {g_pChooseGender, L"BFemale"}, {g_pChooseBodyWin, L"BOk"}, {g_pBodyColorWinMoreFlex, L"BOk"}};
        for (const auto& [window, button] : steps) {
            SCOPED_TRACE(qelcore::WideToUtf8(button));
            for (int i = 0; i < 600 && !(window->GetVisible() && !g_blind->m_active && !g_pOverlayBlind->m_active); ++i)
                Frame();
            ASSERT_TRUE(window->GetVisible());
            Frames(30);
            Click(window->GetChild(button));
        }
        for (int i = 0; i < 600 && !(MapUp() && !g_blind->m_active && !g_pOverlayBlind->m_active); ++i) Frame();
        ASSERT_TRUE(MapUp());
    }
    // Her tutorial played on to a step over the hint box alone (the map and its tasks stand still),
    // each hint closed by its OK.
    void PlayTutorialTo(int step) {
        rwtest::CTutorialPlay::PlayTo(*HintMenu(), step, *core, *cursor);
    }
    // The next hint of her tutorial, as the game shows it, with its box ticked ("no more tips")
    // and closed by its OK over the hint box alone: the tutorial is over.
    void TurnTipsOff() {
        g_TutorialHints.ShowNextHint(0.0f, 0.0f, 0.0f, 1, 1, 4);
        ASSERT_TRUE(g_TutorialHints.IsBusy());
        for (int i = 0; i < 30; ++i) rwtest::CTutorialPlay::HintFrame(*core, *cursor);
        rwtest::CTutorialPlay::ClickInBox(*core, *HintMenu()->GetMessageBox()->GetChild(L"Check"), *cursor);
        rwtest::CTutorialPlay::ClickInBox(*core, *HintMenu()->GetMessageBox()->GetChild(L"BOk"), *cursor);
        ASSERT_FALSE(g_TutorialHints.IsBusy());
        ASSERT_EQ(Data().tutorialStep, 20);
    }
};

} // namespace tasks_world
