// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenuLink.h"

#include <iterator>

#include "Personage.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUILabel.h"

qelgame::CGUILabel* MainMenuUserLabel() { return g_pWelcomeScreen ? g_pWelcomeScreen->GetUserNameLabel() : nullptr; }

void SetMainMenuUserName(const std::wstring& name) {
    if (qelgame::CGUILabel* label = MainMenuUserLabel()) label->SetText(name);
}

void EnableMainMenu() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
}

int SaveCharacterFromMenu() {
    if (g_pWelcomeScreen) return g_pWelcomeScreen->SavePersonage();
    // No menu (a test of the windows alone): the character's own file all the same.
    if (!g_pPersonage) return 0;
    const std::wstring name = qelcore::ReadUtf16Field(g_pPersonage->Data().name, std::size(g_pPersonage->Data().name));
    return name.empty() ? 0 : g_pPersonage->SaveToFile(CPersonage::SaveFilePath(name));
}

void LoadCharacterFromMenu() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->LoadPersonage();
}

void ClearMainMenuFeed() {
    if (g_pWelcomeScreen && g_pWelcomeScreen->HasMessList()) g_pWelcomeScreen->GetMessList().ClearRecords();
}
