#include "MainMenuLink.h"

#include "VelmoRegistry.h"

// The main menu comes with its own screen; until it exists these have nothing to reach.

qelgame::CGUILabel* MainMenuUserLabel() { return nullptr; }

void SetMainMenuUserName(const std::wstring& name) {
    (void)name;
}

void EnableMainMenu() {}

void DisableMainMenu() {}

int SaveCharacterFromMenu() { return 1; }

void LoadCharacterFromMenu() {}

void ClearMainMenuFeed() {}
