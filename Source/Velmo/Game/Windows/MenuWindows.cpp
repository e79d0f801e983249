// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuWindows.h"

#include "Blind.h"
#include "MainFrame.h"
#include "Velmo.h"
#include "ChangePlayerWin.h"
#include "ChooseGender.h"
#include "CreateUserWin.h"
#include "VelmoEndings.h"
#include "GameFlow.h"
#include "UserProfiles.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"

void PrepareMenuPictures()
{
    if (g_pWelcomeScreen) g_pWelcomeScreen->Load(2);   // the change-player window with it
    if (g_pCreateUserWin) g_pCreateUserWin->Load(2);
}

bool ShowCreateUserWindow(int mode)
{
    if (!g_pCreateUserWin) return false;
    g_pCreateUserWin->Show(mode);
    return true;
}

bool ShowChangePlayerWindow()
{
    if (!g_pChangePlayerWin) return false;
    g_pChangePlayerWin->Show();
    return true;
}

namespace {

// The menu closes and `target` opens through the curtain, in one step: a busy curtain
// takes nothing and leaves no slot filled behind it.
bool OpenFromMenu(CWelcomeScreen* menu, int slot, ICurtainTarget* target)
{
    // A missing curtain, target or menu fails before FillAndStart. FillAndStart always pairs the
    // welcome slot with the menu and the given slot with the target.
    if (!g_blind || !target || !menu) return false;
    return g_blind->FillAndStart({{CBlind::kSlotWelcome, menu}, {slot, target}}, 1.0f, 7.0f, 0.1f);
}

} // namespace

bool OpenGenderWindow(CWelcomeScreen* menu)
{
    return OpenFromMenu(menu, CBlind::kSlotForm, g_pChooseGender);
}

bool OpenCityMap(CWelcomeScreen* menu)
{
    if (!g_blind || !g_pMainFrame || !menu) return false;
    // The vehicle is refreshed before the curtain is asked, so the refresh happens even when a
    // busy curtain then refuses.
    CVelmo::RefreshPlayerVehicleOnMap();
    return OpenFromMenu(menu, CBlind::kSlotMainFrame, g_pMainFrame);
}

bool OpenEndOfGame(CWelcomeScreen* menu)
{
    // When EndOfGameTarget gives null, OpenFromMenu returns false and the menu stays open.
    return OpenFromMenu(menu, CBlind::kSlotEndOfGame, EndOfGameTarget());
}

void HandleNewUserRequest()
{
    if (!g_bAskNewUser) return;
    // The flag is cleared before the window is shown, so the request is taken once even when
    // ShowCreateUserWindow returns false for a missing window.
    g_bAskNewUser = 0;
    if (g_pWelcomeScreen) g_pWelcomeScreen->HideMenuWidgets();
    ShowCreateUserWindow(1);
}

void QuitFromMenu()
{
    IUserProfiles& profiles = IUserProfiles::Current();
    // A user with an empty name has no record, so the save is skipped, but the quit is still
    // requested.
    if (!profiles.CurrentUserName().empty()) profiles.SaveCurrentUser();
    IGameFlow::Current().RequestQuit();
}
