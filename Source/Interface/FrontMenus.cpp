// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontMenus.h"

#include <memory>

#include "CreditsMenu.h"
#include "EscMenu.h"
#include "ExitMenu.h"
#include "FrontMenuSlot.h"
#include "Game.h"
#include "GameApp.h"
#include "HintMenuSlot.h"
#include "OptionsMenu.h"
#include "SaveOptionsMenu.h"
#include "qelcore/Log.h"
#include "qelcore/WindowSystem.h"

namespace {

template <class T> bool LoadMenu(qelgame::CGameCore* core, CFrontMenu*& slot, const wchar_t* file, const wchar_t* error) {
    LoadStep();
    // A window destroyed inside a loading step has taken the file system with
    // it: the program is ending and no menu will be shown, so none is made.
    if (g_pShellWindow && g_pShellWindow->IsDelete()) return true;
    auto menu = std::make_unique<T>(core);
    if (menu->Load(file, 3) < 0) {
        qelcore::LogError(error);
        return false;
    }
    // Opened over any screen without a curtain to cover a decode: its pictures are made ready now.
    menu->Load(2);
    delete slot;
    slot = new TFrontMenuSlot<T>(std::move(menu));
    return true;
}

bool LoadHintMenu(qelgame::CGameCore* core) {
    LoadStep();
    if (g_pShellWindow && g_pShellWindow->IsDelete()) return true;
    auto menu = std::make_unique<CHintMenu>(core);
    if (!menu->Load(L"Data\\Interface\\HintMenu.xml")) {
        qelcore::LogError(L"Load hint menu");
        return false;
    }
    // The screens' frames pass no cursor: the box follows the game's.
    menu->SetCursor(g_pCursor);
    delete g_pHintMenu;
    g_pHintMenu = new CHintMenuSlot(std::move(menu));
    return true;
}

} // namespace

bool LoadOptionsMenu(qelgame::CGameCore* core, CFrontMenu*& slot, const wchar_t* file) {
    return LoadMenu<COptionsMenu>(core, slot, file, L"Load options menu.");
}

bool LoadFrontMenus(qelgame::CGameCore* core) {
    return LoadOptionsMenu(core, g_pOptionsMenu, kOptionsMenuLayout) &&
           LoadMenu<CSaveOptionsMenu>(core, g_pSaveOptionsMenu, L"Data\\Interface\\SaveOptionsMenu.xml",
                                      L"Load save options menu.") &&
           LoadMenu<CEscMenu>(core, g_pEscMenu, L"Data\\Interface\\EscMenu.xml", L"Load esc menu.") &&
           LoadMenu<CCreditsMenu>(core, g_pCreditsMenu, L"Data\\Interface\\CreditsMenu.xml", L"Load credits menu.") &&
           LoadMenu<CExitMenu>(core, g_pExitMenu, L"Data\\Interface\\ExitMenu.xml", L"Load exit menu.") &&
           LoadHintMenu(core);
}
