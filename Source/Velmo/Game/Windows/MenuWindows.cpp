#include "MenuWindows.h"

#include "Blind.h"
#include "MainFrame.h"
#include "Velmo.h"
#include "ChangePlayerWin.h"
#include "ChooseGender.h"
#include "CreateUserWin.h"
#include "EndOfGameWin.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"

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

bool OpenGenderWindow(CWelcomeScreen* menu)
{
    if (!g_blind || !g_pChooseGender || !menu) return false;
    g_blind->m_slots[CBlind::kSlotWelcome] = menu;
    g_blind->m_slots[CBlind::kSlotForm] = g_pChooseGender;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    return true;
}

bool OpenCityMap(CWelcomeScreen* menu)
{
    if (!g_blind || !g_pMainFrame || !menu) return false;
    CVelmo::RefreshPlayerVehicleOnMap();
    g_blind->m_slots[CBlind::kSlotWelcome] = menu;
    g_blind->m_slots[CBlind::kSlotMainFrame] = g_pMainFrame;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    return true;
}

bool OpenEndOfGame(CWelcomeScreen* menu)
{
    if (!g_blind || !g_pEndOfGameWin || !menu) return false;
    g_blind->m_slots[CBlind::kSlotWelcome] = menu;
    g_blind->m_slots[CBlind::kSlotEndOfGame] = g_pEndOfGameWin;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    return true;
}

void HandleNewUserRequest()
{
    if (!g_bAskNewUser) return;
    g_bAskNewUser = 0;
    if (g_pWelcomeScreen) g_pWelcomeScreen->HideMenuWidgets();
    ShowCreateUserWindow(1);
}
