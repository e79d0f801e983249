// SPDX-License-Identifier: GPL-3.0-or-later
// The world update: one exclusive chain of screens (the first visible one
// takes the frame and owns the input) between services that run every frame.
#include "Blind.h"
#include "CityWayEditor.h"
#include "Console.h"
#include "MainFrame.h"
#include "NightCalculations.h"
#include "Pacebook.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameCore.h"
#include "BootyWin.h"
#include "GiveTrophyWin.h"
#include "ChooseBodyColorWin.h"
#include "ChooseBodyWin.h"
#include "ChooseGender.h"
#include "ClothesStoreInterface.h"
#include "ColorWinMoreFlex.h"
#include "Effect/ParticleEffect.h"
#include "GameFlow.h"
#include "LevelTasks.h"
#include "ManOfTheYearWin.h"
#include "MessFromFriend.h"
#include "MenuWindows.h"
#include "UserWindows.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "HomeInterface.h"
#include "BuyAppartmentWin.h"
#include "SoaringDigits.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "VelmoEndings.h"
#include "WelcomeScreen.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameCore.h"

namespace {

CPlace* OpenPlace() {
    for (CPlace* place : g_Places)
        if (place->m_closed == 0) return place;
    return nullptr;
}

void UpdateUniHint(float dt, qelgame::CMouseCursor* cursor) {
    if (g_pUniHint) g_pUniHint->Update(dt, cursor);
}

// No other screen took the frame: the open place (if any) and the character.
void UpdatePlaceBlock(float dt, qelgame::CMouseCursor* cursor) {
    if (CPlace* place = OpenPlace()) {
        place->UpdateAnimations(dt, 1.0f);
        if (place->m_pPlaceInterface) place->m_pPlaceInterface->Update(dt, cursor);
        if (CClothesStoreInterface* store = place->ClothesStore()) store->Update(dt, cursor);   // and its cart
        // The home and the buy-a-home dialog.
        if (place->m_pHomeInterface) place->m_pHomeInterface->Update(dt, cursor);
        if (place->m_pBuyAppartmentWin) place->m_pBuyAppartmentWin->Update(dt, cursor);
        CLevelTasks::UpdateFromWorld(place, false);
    }
    UpdateUniHint(dt, cursor);
    if (g_pPersonage) g_pPersonage->Update(dt, cursor);
    CPlaceInterface::UpdateHudBars(dt, cursor);
}

template <class T> bool Visible(T* screen) { return screen && screen->GetVisible(); }

// The main menu owns the frame; a pending new-user request opens the new-player window over it.
void UpdateMainMenu(float dt, qelgame::CMouseCursor* cursor) {
    g_pWelcomeScreen->Update(dt, cursor);
    HandleNewUserRequest();
    UpdateUserWindows(dt, cursor);
}

// The city map: its tasks, its own frame, then the places and the character, unless a front-end
// menu is over it.
void UpdateCityMapBlock(float dt, qelgame::CMouseCursor* cursor) {
    const int state = IGameFlow::Current().State();
    if (state == GS_ESC || state == GS_CREDITS || state == GS_OPTIONS) return;
    if (g_pBootyWin) g_pBootyWin->ShowPendingTrophy();
    CLevelTasks::UpdateFromWorld(nullptr, true);
    g_pMainFrame->Update(dt, cursor);
    // The trophy award window first, then the message from a friend, then the man-of-the-year
    // window; while a letter is read the day stands still.
    if (g_pGiveTrophyWin) g_pGiveTrophyWin->Update(dt, cursor);
    bool letter = false;
    if (!Visible(g_pGiveTrophyWin) || Visible(g_blind)) {
        if ((letter = Visible(g_pMessFromFriend))) g_pMessFromFriend->Update(dt, cursor);
        else if ((letter = Visible(g_pManOfTheYearWin))) g_pManOfTheYearWin->Update(dt, cursor);
    }
    if (!letter && g_blind && g_pOverlayBlind && !g_blind->m_opening && !g_pOverlayBlind->m_opening) {
        for (CPlace* place : g_Places)
            if (place->Update(dt, cursor) == 1) break;
        if (g_pPersonage) g_pPersonage->Update(dt, cursor);
        g_pMainFrame->UpdateEffects(dt);
    }
    UpdateUniHint(dt, cursor);
    CVelmo::SortMapObjects();
    if (g_pNightCalculations) g_pNightCalculations->Update(dt);
}

// The way editor over the map: every place (for its door), then the editor.
void UpdateWayEditorBlock(float dt, qelgame::CMouseCursor* cursor) {
    for (CPlace* place : g_Places) place->Update(dt, cursor);
    g_pCityWayEditor->Update(dt, cursor);
}

// The social network owns the frame while it is open; the hint panel shows its tab hints.
void UpdatePacebookBlock(float dt, qelgame::CMouseCursor* cursor) {
    g_pPacebook->Update(dt, cursor);
    UpdateUniHint(dt, cursor);
}

// Only with CheatOn and the keyword box closed: the grave key toggles the console, Ctrl+S saves.
void UpdateCheatKeys() {
    qelcore::CInputSystem* input = g_pGameCore ? g_pGameCore->GetInput() : nullptr;
    if (!IGameFlow::Current().CheatOn() || g_CheatBoxOpen || !input) return;
    if (g_pConsole && input->IsKey(0x29, qelcore::INPUT_PRESSED)) {
        if (g_pConsole->GetVisible()) g_pConsole->Hide();
        else g_pConsole->Show();
    }
    if (input->IsKey(qelcore::dik::LCONTROL, qelcore::INPUT_HELD) && input->IsKey(qelcore::dik::S, qelcore::INPUT_PRESSED) &&
        g_pWelcomeScreen)
        g_pWelcomeScreen->SavePersonage();
}

// Windows over every screen; the first visible one takes its update.
void UpdateSecondChain(float dt, qelgame::CMouseCursor* cursor) {
    if (Visible(g_pChooseBodyColorWin)) g_pChooseBodyColorWin->Update(dt, cursor);
    else if (Visible(g_pChooseBodyWin)) g_pChooseBodyWin->Update(dt, cursor);
    else if (Visible(g_pChooseGender)) g_pChooseGender->Update(dt, cursor);
    else if (Visible(g_pBodyColorWinMoreFlex)) g_pBodyColorWinMoreFlex->Update(dt, cursor);
    // The first picker counts only while it is a screen of its own (character creation).
    else if (Visible(g_pColorWinMoreFlex) && g_pColorWinMoreFlex->IsCharacterMode())
        g_pColorWinMoreFlex->Update(dt, cursor);
}

} // namespace

int CVelmo::Update(float dt, qelgame::CMouseCursor* cursor) {
    // The Esc menu freezes the hint on screen with the rest of the game.
    if (IGameFlow::Current().State() != GS_ESC) g_TutorialHints.Update(dt, cursor);
    if (g_pPersonage) g_pPersonage->Data().playedTime += dt;

    // Between the console and the message boxes: the final screens (g_FinalFrames), the lose and
    // win screens, the end-of-game window, then the trophies window. After the way editor: the social network.
    if (Visible(g_pConsole)) g_pConsole->Update(dt, cursor);
    else if (CFinalFrame* final = VisibleFinalFrame()) final->Update(dt, cursor);
    else if (Visible(g_pYouLoseScreen)) g_pYouLoseScreen->Update(dt, cursor);
    else if (Visible(g_pYouWinScreen)) g_pYouWinScreen->Update(dt, cursor);
    else if (Visible(g_pEndOfGameWin)) g_pEndOfGameWin->Update(dt, cursor);
    else if (Visible(g_pBootyWin)) g_pBootyWin->Update(dt, cursor);
    else if (!MessageBoxQueue().empty()) UpdateMessageBoxes(dt, cursor);
    else if (Visible(g_pWelcomeScreen)) UpdateMainMenu(dt, cursor);
    else if (Visible(g_pMainFrame)) UpdateCityMapBlock(dt, cursor);
    else if (Visible(g_pCityWayEditor)) UpdateWayEditorBlock(dt, cursor);
    else if (Visible(g_pPacebook)) UpdatePacebookBlock(dt, cursor);
    else UpdatePlaceBlock(dt, cursor);

    for (int slot = kFxMoney1; slot <= kFxProgressGolod; ++slot)
        if (g_ModuleEffects[slot]) g_ModuleEffects[slot]->Update(dt, nullptr);
    UpdateCheatKeys();
    g_soaringDigits.Update(dt);
    if (g_pOverlayBlind) g_pOverlayBlind->Update(dt);
    if (g_blind) g_blind->Update(dt);
    ExecuteCheatCommand();
    // The keyword box over other screens.
    if (g_CheatBoxOpen && g_pMainFrame && !g_pMainFrame->GetVisible() && g_pMainFrame->m_cheats.m_pCheatBox) {
        g_pMainFrame->m_cheats.m_pCheatBox->SetVisible(1);
        g_pMainFrame->m_cheats.m_pCheatBox->SetFocus(true);
        g_pMainFrame->m_cheats.m_pCheatBox->Update(dt, cursor);
    }
    UpdateSecondChain(dt, cursor);
    if (g_pWelcomeScreen) g_pWelcomeScreen->UpdateWindowButtons(dt, cursor);
    return 1;
}
