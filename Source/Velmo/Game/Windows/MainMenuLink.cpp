// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenuLink.h"

#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelgame/GUILabel.h"

// Each call here does nothing, or returns null or 0, while there is no welcome screen.
qelgame::CGUILabel* MainMenuUserLabel() { return g_pWelcomeScreen ? g_pWelcomeScreen->GetUserNameLabel() : nullptr; }

void SetMainMenuUserName(const std::wstring& name) {
    if (qelgame::CGUILabel* label = MainMenuUserLabel()) label->SetText(name);
}

void EnableMainMenu() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
}

// Returns 0 when there is no menu; otherwise it returns what SavePersonage reports.
int SaveCharacterFromMenu() { return g_pWelcomeScreen ? g_pWelcomeScreen->SavePersonage() : 0; }

void LoadCharacterFromMenu() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->LoadPersonage();
}

void ClearMainMenuFeed() {
    // The feed is asked for only after HasMessList confirms that one exists.
    if (g_pWelcomeScreen && g_pWelcomeScreen->HasMessList()) g_pWelcomeScreen->GetMessList().ClearRecords();
}
