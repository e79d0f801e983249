#include "MenuWindows.h"

#include "Blind.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#if __has_include("ChangePlayerWin.h") && __has_include("CreateUserWin.h") && __has_include("ChooseGender.h")
#include "ChangePlayerWin.h"
#include "ChooseGender.h"
#include "CreateUserWin.h"
#define MENU_HAS_USER_WINDOWS 1
#endif

bool ShowCreateUserWindow(int mode)
{
#ifdef MENU_HAS_USER_WINDOWS
    if (!g_pCreateUserWin) return false;
    g_pCreateUserWin->Show(mode);
    return true;
#else
    (void)mode;
    return false;
#endif
}

bool ShowChangePlayerWindow()
{
#ifdef MENU_HAS_USER_WINDOWS
    if (!g_pChangePlayerWin) return false;
    g_pChangePlayerWin->Show();
    return true;
#else
    return false;
#endif
}

bool OpenGenderWindow(CWelcomeScreen* menu)
{
#ifdef MENU_HAS_USER_WINDOWS
    if (!g_blind || !g_pChooseGender || !menu) return false;
    g_blind->m_slots[CBlind::kSlotWelcome] = menu;
    g_blind->m_slots[CBlind::kSlotForm] = g_pChooseGender;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    return true;
#else
    (void)menu;
    return false;
#endif
}

void HandleNewUserRequest()
{
    if (!g_bAskNewUser) return;
    g_bAskNewUser = 0;
    if (g_pWelcomeScreen) g_pWelcomeScreen->HideMenuWidgets();
    ShowCreateUserWindow(1);
}
