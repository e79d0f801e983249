// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting the module's objects (in a fixed order: screens that refer to
// others go first), the final release, and the re-initialisation of every
// screen after the display device was made again.
#include "Blind.h"
#include "Cart.h"
#include "ClothesStoreInterface.h"
#include "ChangePlayerWin.h"
#include "ChooseBodyWin.h"
#include "ChooseGender.h"
#include "CreateUserWin.h"
#include "CityWayEditor.h"
#include "Pacebook.h"
#include "Console.h"
#include "MainFrame.h"
#include "OptionsWin.h"
#include "BootyWin.h"
#include "ChooseBodyColorWin.h"
#include "ColorWin.h"
#include "ColorWinMoreFlex.h"
#include "GiveTrophyWin.h"
#include "Hint.h"
#include "Item.h"
#include "LevelTasks.h"
#include "TaskScreens.h"
#include "ManOfTheYearWin.h"
#include "MessFromFriend.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "NightCalculations.h"
#include "OfferReports.h"
#include "Personage.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "SharedTextures.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "GameFlow.h"
#include "DayScreens.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "VelmoEndings.h"
#include "WelcomeScreen.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Set when the game deletes the module's objects (its release); a load stops at its next
// step. Init's own deletion at its start does not count. Cleared by ResetGlobals.
int s_closed = 0;
int s_initDeleting = 0;

template <class T> void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}

} // namespace

int CVelmo::Step() {
    IGameFlow::Current().LoadStep();
    return !s_closed;
}

int CVelmo::IsClosed() { return s_closed; }

void CVelmo::SetClosed(int closed) { s_closed = closed; }

int CVelmo::DeleteBeforeLoad() {
    s_initDeleting = 1;
    DeleteGameObjects();
    s_initDeleting = 0;
    return !s_closed;
}

int CVelmo::DeleteGameObjects() {
    if (!s_initDeleting) s_closed = 1;
    ReleaseParticleEffects();
    g_MapObjects.clear();
    g_MapDrawOrder.clear();
    ReleaseSharedTextures();
    // The five final screens (g_FinalFrames) and the end-of-game window come before the body
    // colour window, with the win and lose screens.
    DeleteEndings();
    CMainFrame::s_endScreen = [](int, int) -> ICurtainTarget* { return nullptr; };
    CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard = nullptr;
    DeleteAndClear(g_pYouWinScreen);
    DeleteAndClear(g_pYouLoseScreen);
    DeleteAndClear(g_pChooseBodyColorWin);
    // The message from a friend and the man-of-the-year window come after it, then the trophy
    // award window, the welcome screen, the way editor and the city map.
    ITaskScreens::Install(nullptr);
    DeleteAndClear(g_pMessFromFriend);
    DeleteAndClear(g_pManOfTheYearWin);
    DeleteAndClear(g_pGiveTrophyWin);
    CColorWinMoreFlex::s_mainMenuTarget = nullptr;
    DeleteAndClear(g_pWelcomeScreen);
    CCityWayEditor::s_menuScreen = nullptr;
    DeleteAndClear(g_pCityWayEditor);
    CColorWinMoreFlex::s_cityMapTarget = nullptr;
    CPlaceInterface::s_cityMapTarget = nullptr;
    IDayScreens::Install(nullptr);
    DeleteAndClear(g_pMainFrame);
    if (g_pPersonage) {
        g_pPersonage->Release();
        DeleteAndClear(g_pPersonage);
    }
    DeleteAndClear(g_pConsole);
    DeleteMessageBoxes();
    CMessageBox::ClearCore();   // the core may go before the next Init
    DeleteAndClear(g_pHint);
    CPlaceInterface::ReleaseObjects();
    CKitchen::ReleaseStuff();
    DeleteAndClear(g_pKitchen);
    CColorWinMoreFlex::s_bodyChooserTarget = nullptr;
    CColorWinMoreFlex::s_mainMenuTarget = nullptr;
    DeleteAndClear(g_pChooseBodyWin);
    DeleteAndClear(g_pChooseGender);
    DeleteAndClear(g_pChangePlayerWin);
    DeleteAndClear(g_pOverlayBlind);
    DeleteAndClear(g_blind);
    while (!g_Places.empty()) {
        delete g_Places.front();
        g_Places.erase(g_Places.begin());
    }
    DeleteAndClear(g_pUniHint);
    DeleteAndClear(g_pPlaceUniHint);
    DeleteAndClear(g_pOptionsWin);
    DeleteAndClear(g_pColorWin);
    DeleteAndClear(g_pColorWinMoreFlex);
    DeleteAndClear(g_pBodyColorWinMoreFlex);
    CHomeInterface::s_openSocialNetwork = nullptr;
    DeleteAndClear(g_pPacebook);   // and its two career letters
    CPacebook::s_letters = {};
    DeleteAndClear(g_pLevelTasks);
    g_LevelAdvanceArmed = 0;
    DeleteAndClear(g_pCart);
    DeleteAndClear(g_pCreateUserWin);
    IOfferReports::Install(nullptr);   // reports keep the value in the record again
    CBootyWin::s_menuTarget = nullptr;
    DeleteAndClear(g_pBootyWin);
    ReleasePersImages();
    g_soaringDigits.Clear();
    g_soaringDigits.SetCore(nullptr);
    ReleaseSoaringDigitIcons();
    DeleteAndClear(g_pNightCalculations);   // g_pNightCalculations
    CHomeInterface::ReleaseHomeStuff();
    return 1;
}

void CVelmo::Release() {
    DeleteGameObjects();
    g_SaveNames.clear();
    CPlaceInterface::ReleaseSharedObjects();
    // The core goes with the application after this: a later update must not reach it.
    g_pGameCore = nullptr;
}

void CVelmo::ReInitWindows() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->ReInit();
    if (g_pMainFrame) g_pMainFrame->ReInit();
    if (g_pPersonage) g_pPersonage->ReInitHud();
    // Each place's screens and the shared bars, then the colour picker.
    if (g_pColorWin) g_pColorWin->ReInit();
    if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->ReInit();
    if (g_pBodyColorWinMoreFlex) g_pBodyColorWinMoreFlex->ReInit();
    // The social network, the message from a friend, the man-of-the-year window, the trophy
    // award window, the cart and the kitchen.
    if (g_pMessFromFriend) g_pMessFromFriend->ReInit();
    if (g_pManOfTheYearWin) g_pManOfTheYearWin->ReInit();
    if (g_pGiveTrophyWin) g_pGiveTrophyWin->ReInit();
    if (g_pCart) g_pCart->ReInit();
    for (CPlace* place : g_Places)
        for (CClothesStoreInterface* store : place->m_pClothesStore)
            if (store) store->ReInit();
    if (g_pChooseGender) g_pChooseGender->ReInit();
    if (g_pChooseBodyWin) g_pChooseBodyWin->ReInit();
    if (g_pCreateUserWin) g_pCreateUserWin->ReInit();
    if (g_pChangePlayerWin) g_pChangePlayerWin->ReInit();
    // The trophies window, the final screens, then the body colour window; the win and lose
    // screens and the end-of-game window after it.
    if (g_pBootyWin) g_pBootyWin->ReInit();
    for (CFinalFrame* frame : g_FinalFrames)
        if (frame) frame->ReInit();
    if (g_pChooseBodyColorWin) g_pChooseBodyColorWin->ReInit();
    if (g_pYouWinScreen) g_pYouWinScreen->ReInit();
    if (g_pYouLoseScreen) g_pYouLoseScreen->ReInit();
    if (g_pEndOfGameWin) g_pEndOfGameWin->ReInit();
    if (g_pUniHint) g_pUniHint->ReInit();
}
