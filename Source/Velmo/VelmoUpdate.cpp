// The world update: one exclusive chain of screens (the first visible one
// takes the frame and owns the input) between services that run every frame.
#include "Blind.h"
#include "BootyWin.h"
#include "ChooseBodyColorWin.h"
#include "ColorWinMoreFlex.h"
#include "Effect/ParticleEffect.h"
#include "Game.h"
#include "LevelTasks.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "SoaringDigits.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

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
        // Then the home, apartment-purchase, furniture-store and clothes-store screens once they exist.
        if (place->m_pPlaceInterface) place->m_pPlaceInterface->Update(dt, cursor);
        CLevelTasks::UpdateFromWorld(place, false);
    }
    UpdateUniHint(dt, cursor);
    if (g_pPersonage) g_pPersonage->Update(dt, cursor);
    CPlaceInterface::UpdateHudBars(dt, cursor);
}

template <class T> bool Visible(T* screen) { return screen && screen->GetVisible(); }

// Windows over every screen; the first visible one takes its update.
void UpdateSecondChain(float dt, qelgame::CMouseCursor* cursor) {
    // The body choice and the gender choice come between the body colour window and the pickers.
    if (Visible(g_pChooseBodyColorWin)) g_pChooseBodyColorWin->Update(dt, cursor);
    else if (Visible(g_pBodyColorWinMoreFlex)) g_pBodyColorWinMoreFlex->Update(dt, cursor);
    // The first picker counts only while it is a screen of its own (character creation).
    else if (Visible(g_pColorWinMoreFlex) && g_pColorWinMoreFlex->IsCharacterMode())
        g_pColorWinMoreFlex->Update(dt, cursor);
}

} // namespace

int CVelmo::Update(float dt, qelgame::CMouseCursor* cursor) {
    // The Esc menu freezes the hint on screen with the rest of the game.
    if (g_GameState != GS_ESC) g_TutorialHints.Update(dt, cursor);
    if (g_pPersonage) g_pPersonage->Data().playedTime += dt;

    // Before the message boxes: the console, the final screens (g_FinalFrames), the lose and win
    // screens, the end-of-game and trophies windows. After them: the welcome screen, the city map,
    // the way editor and the social network, each with its own block.
    if (Visible(g_pBootyWin)) g_pBootyWin->Update(dt, cursor);
    else if (!MessageBoxQueue().empty()) UpdateMessageBoxes(dt, cursor);
    else UpdatePlaceBlock(dt, cursor);

    for (int slot = kFxMoney1; slot <= kFxProgressGolod; ++slot)
        if (g_ModuleEffects[slot]) g_ModuleEffects[slot]->Update(dt, nullptr);
    // With CheatOn and the keyword box closed: the grave key toggles the console, Ctrl+S saves
    // the player through the welcome screen.
    g_soaringDigits.Update(dt);
    if (g_pOverlayBlind) g_pOverlayBlind->Update(dt);
    if (g_blind) g_blind->Update(dt);
    ExecuteCheatCommand();
    // The keyword box over other screens (CMainFrame's CheatBox).
    UpdateSecondChain(dt, cursor);
    return 1;
}
