// SPDX-License-Identifier: GPL-3.0-or-later
// The game object's frame: the front-end state machine, the quit path and the
// speed keys (device changes: GameDevice.cpp).
#include "FrontMenu.h"
#include "Game.h"
#include "GameApp.h"
#include "LoadProgress.h"
#include "UserList.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StopSignal.h"
#include "qelgame/Camera.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"

namespace {

// The sounds StopAllGameSounds silences on quit; a name is stopped only when the sound system
// reports having it, so a missing entry is skipped without error.
const wchar_t* const kGameSounds[] = {
    L"chapter_end", L"level_lose", L"level_win", L"track_game01", L"track_game02", L"track_menu", L"Aero_clube",
    L"Avto_proezd", L"avtosalon", L"Boing747", L"Boing747_2", L"Byksir", L"Byksir2", L"CirkLoc", L"Delfin",
    L"Dogd", L"Gorod_den", L"Kloyn", L"Noch", L"Office", L"Port", L"Samalet", L"Samalet2", L"Samalet_office",
    L"Yaht_Clube"};

// States in which a close request is dropped (a change is under way).
bool DropsQuitRequest(int state) {
    // Update consults this while a close request is pending: in these states the request is not
    // turned into the exit menu or GS_QUIT, and since g_QuitRequest is cleared every frame it is
    // discarded, not deferred.
    switch (state) {
    case GS_QUIT: case GS_LOADED: case GS_BACK_TO_ESC: case GS_ASK_WIDE: case GS_ASK_MODE: case GS_KEEP_MODE:
    case GS_ASK_REVERT: case GS_TRANSIT_95: case GS_TRANSIT_96: case GS_TRANSIT_97: case GS_TRANSIT_99:
        return true;
    default:
        return false;
    }
}

// The player leaves from wherever the character stands; a character inside a place
// comes back out, so that the next start finds it on the map. The save's folder
// when the character could not be written.
std::wstring SavePlayerOnQuit() {
    // Without a welcome screen nothing is saved, and the empty result reports no unsaved folder.
    if (!g_pWelcomeScreen) return {};
    if (g_pPersonage && g_pPersonage->Data().dayState == CPersonage::kDayInPlace)
        g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    return g_pWelcomeScreen->SavePersonageOrFolder();
}

// The load is done: the main menu comes with the current user's character.
void EnterMainMenu() {
    // GS_LOADED lasts one frame: Update's GS_LOADED case then asks for GS_WORLD, and
    // DropsQuitRequest ignores a close during it.
    g_NextState = GS_LOADED;
    CVelmo::EnterMainMenu();
}

void SaveCurrentUser() {
    // A user with an empty name is never written.
    if (g_pUserList && !g_CurrentUser.name.empty()) g_pUserList->SaveUser(g_CurrentUser);
}

} // namespace

void CGame::UpdateCursor() {
    if (!g_pCursor) return;
    g_pCursor->SetWindowsCursor(static_cast<int>(g_CurrentUser.optionB));
    // The small cursor is used only at a width of 800 with optionB off; optionB also chooses the
    // system cursor just above.
    const bool small = g_DevParams.Width == 800 && !g_CurrentUser.optionB;
    g_pCursor->SetCursor(small ? L"cur_VelmoSmall" : L"cur_VelmoBig", 0);
    g_pCursor->SetVisible(1);
    g_pCursor->UpdatePosition();
}

void CGame::SpeedKeys() {
    // Speed keys act only with cheats on and virtual key 112 in input state 2; each press moves
    // the speed by 0.11, e.g. 1.0 down twice gives 0.78, never below 0, and the third key resets
    // to 1.0.
    if (!g_CheatOn || !g_pShellInput || !g_pShellInput->IsVKey(112, 2)) return;
    if (g_pShellInput->IsKey(201, 1)) g_GameSpeed += 0.11f;
    if (g_pShellInput->IsKey(209, 1)) {
        g_GameSpeed -= 0.11f;
        if (g_GameSpeed < 0.0f) g_GameSpeed = 0.0f;
    }
    if (g_pShellInput->IsKey(199, 1)) g_GameSpeed = 1.0f;
}

void CGame::StopAllGameSounds() {
    if (!g_pShellCore || !g_pShellSound) return;
    for (const wchar_t* name : kGameSounds)
        if (g_pShellSound->HasSound(name)) g_pShellSound->Stop(name);
}

// Quit can run on several frames and from the stop-signal path; the flag makes the character be
// written once, and the returned folder is kept in m_playerUnsavedIn when writing failed.
void CGame::SavePlayerOnce() {
    if (m_playerSaved) return;
    m_playerSaved = true;
    m_playerUnsavedIn = SavePlayerOnQuit();
}

// Returns false as Update's answer, so every quit path reports that the game should stop.
bool CGame::Quit() {
    StopAllGameSounds();
    SavePlayerOnce();
    return false;
}

bool CGame::Update(float dt) {
    UpdateCursor();
    // Menus, the world and the cursor all receive this scaled time, so at speed 0 they stop
    // advancing.
    const float t = dt * g_GameSpeed;

    // SIGTERM or SIGINT: the answer to the exit question without asking it.
    if (qelcore::TakeStopSignal()) {
        qelcore::LogInfo(L"Stop signal: quitting.");
        g_ExitMenuOpen = 0;
        g_NextState = GS_QUIT;
        SaveCurrentUser();
        return Quit();
    }

    if (g_QuitRequest && !g_ExitMenuOpen) {
        if (!DropsQuitRequest(g_GameState)) {
            if (g_pExitMenu) {
                g_ExitMenuOpen = 1;
                g_pExitMenu->Show(0);
            } else {
                // Without an exit menu to ask, the player's close is the answer.
                g_NextState = GS_QUIT;
            }
        }
    }
    // Cleared every frame, whether it opened the menu, quit or was dropped.
    g_QuitRequest = 0;

    // While the exit menu is open only it and the cursor advance: the state switch and speed keys
    // are skipped, and Render also holds back ApplyStateChange.
    if (g_ExitMenuOpen) {
        if (g_pExitMenu) g_pExitMenu->Update(t, g_pCursor);
        else g_ExitMenuOpen = 0;
        // The user is saved once the menu has closed with GS_QUIT chosen; the actual quit follows
        // when ChangeState makes GS_QUIT current.
        if (!g_ExitMenuOpen && g_NextState == GS_QUIT) SaveCurrentUser();
        if (g_pCursor) g_pCursor->Update(t);
        // The question's Yes quits while the menu is still open: the player is saved all the same.
        if (g_GameState == GS_QUIT) return Quit();
        return true;
    }

    SpeedKeys();
    switch (g_GameState) {
    case GS_OPTIONS:
        if (g_pOptionsMenu) g_pOptionsMenu->Update(t, g_pCursor);
        CVelmo::Update(t, g_pCursor);
        break;
    case GS_CREDITS:
        if (g_pCreditsMenu) g_pCreditsMenu->Update(t, g_pCursor);
        CVelmo::Update(t, g_pCursor);
        break;
    case GS_ESC:
        if (g_pEscMenu) g_pEscMenu->Update(t, g_pCursor);
        CVelmo::Update(t, g_pCursor);
        break;
    case GS_WORLD:
        CVelmo::Update(t, g_pCursor);
        // Both requests can arrive in one frame; options is checked second, so its g_NextState
        // wins.
        if (g_OpenCreditsRequest) {
            g_OpenCreditsRequest = 0;
            g_CreditsFromOptions = 1;
            if (g_pWelcomeScreen) g_pWelcomeScreen->HideMenuWidgets();
            g_NextState = GS_CREDITS;
            g_ReturnState = GS_WORLD;
        }
        if (g_OpenOptionsRequest) {
            g_OpenOptionsRequest = 0;
            if (g_pWelcomeScreen) g_pWelcomeScreen->HideMenuWidgets();
            g_NextState = GS_OPTIONS;
            g_ReturnState = GS_WORLD;
        }
        break;
    // GS_QUIT becomes current only through ChangeState applying g_NextState at the end of Render.
    case GS_QUIT:
        return Quit();
    case GS_NEW_MODE:
        UpdateNewMode();
        break;
    case GS_WIDE:
        FinishWideSwitch();
        break;
    case GS_LOADED:
        g_NextState = GS_WORLD;
        break;
    case GS_KEEP_MODE:
        if (g_pSaveOptionsMenu) g_pSaveOptionsMenu->Update(t, g_pCursor);
        break;
    case GS_REVERT:
        FinishRevert();
        break;
    case GS_LOADING:
        if (g_pLoadProgress) g_pLoadProgress->UpdateLogo();
        break;
    default:
        break;
    }
    if (g_pCursor) g_pCursor->Update(t);
    return g_GameState != GS_QUIT;
}

bool CGame::Render() {
    ApplyViewTransforms();
    if (g_pShellRender) g_pShellRender->SetZEnable(false);
    switch (g_GameState) {
    case GS_OPTIONS: case GS_NEW_MODE: case GS_WIDE: case GS_REVERT:
        CVelmo::Render();
        if (g_pOptionsMenu) g_pOptionsMenu->Render();
        break;
    case GS_CREDITS:
        CVelmo::Render();
        if (g_pOptionsMenu) g_pOptionsMenu->Render();
        if (g_pCreditsMenu) g_pCreditsMenu->Render();
        break;
    case GS_WORLD: case GS_TRANSIT_95: case GS_TRANSIT_96:
        CVelmo::Render();
        break;
    case GS_ESC:
        CVelmo::Render();
        if (g_pEscMenu) g_pEscMenu->Render();
        break;
    case GS_KEEP_MODE:
        CVelmo::Render();
        if (g_pSaveOptionsMenu) g_pSaveOptionsMenu->Render();
        break;
    // When loading finishes, EnterMainMenu sets GS_LOADED, and the ApplyStateChange below applies
    // it in this same Render.
    case GS_LOADING:
        if (g_pLoadProgress) {
            g_pLoadProgress->UpdateLoadingScreen(true);
            if (g_pLoadProgress->GetState() != 0) EnterMainMenu();
        } else {
            EnterMainMenu();   // nothing to wait for
        }
        break;
    default:
        break;
    }
    // The exit menu is drawn over whatever the current state draws.
    if (g_ExitMenuOpen && g_pExitMenu) g_pExitMenu->Render();
    if (g_pCursor) {
        // With optionB on and a cursor that is not self-drawn, only its hint is drawn.
        if (!g_CurrentUser.optionB || g_pCursor->IsSelfDrawn()) g_pCursor->Render();
        else g_pCursor->RenderHint();
    }
    if (!g_ExitMenuOpen) ApplyStateChange();
    return true;
}

void LogGameStateChange(int from, int to) {
    // One line per change: the log then tells how the front end moved.
    if (from == to) return;
    // Logged through InitError so the change sits in the same log as errors.
    qelcore::InitError(L"Game state %i -> %i.", from, to);
    qelcore::AddDebugInfo();
}

void CGame::ApplyStateChange() {
    // Captured before ChangeState because the transient states rewrite g_GameState themselves.
    const int from = g_GameState;
    ChangeState();
    LogGameStateChange(from, g_GameState);
}

void CGame::ChangeState() {
    if (g_NextState == g_GameState) return;
    switch (g_NextState) {
    case GS_OPTIONS:
        // Show gets 1 when the options are opened from the escape menu, 0 otherwise.
        if (g_pOptionsMenu) g_pOptionsMenu->Show(g_GameState == GS_ESC ? 1 : 0);
        break;
    case GS_CREDITS:
        if (g_pCreditsMenu) g_pCreditsMenu->Show(0);
        break;
    case GS_ESC:
        if (g_pEscMenu) g_pEscMenu->Show(0);
        break;
    case GS_KEEP_MODE:
        if (g_pSaveOptionsMenu) g_pSaveOptionsMenu->Show(0);
        break;
    // GS_BACK_TO_ESC, GS_ASK_WIDE, GS_ASK_MODE and GS_ASK_REVERT never become current: each sets
    // both state variables to its target and returns, and the three asks raise g_DeviceRequest
    // with a distinct value per kind of change.
    case GS_BACK_TO_ESC:
        if (g_pEscMenu) g_pEscMenu->PlaceAtRest();
        g_NextState = g_GameState = GS_ESC;
        return;
    case GS_ASK_WIDE:
        g_NextState = g_GameState = GS_WIDE;
        g_DeviceRequest = 2;
        return;
    case GS_ASK_MODE:
        g_NextState = g_GameState = GS_NEW_MODE;
        g_DeviceRequest = 1;
        return;
    case GS_ASK_REVERT:
        // The revert request targets the parameters in use now, copied into g_NewDevParams.
        g_NewDevParams = g_DevParams;
        g_NextState = g_GameState = GS_REVERT;
        g_DeviceRequest = 3;
        return;
    // GS_TRANSIT_95 and GS_TRANSIT_97 go straight to the world; GS_TRANSIT_96 and GS_TRANSIT_99
    // fall through and become current.
    case GS_TRANSIT_95: case GS_TRANSIT_97:
        g_NextState = g_GameState = GS_WORLD;
        return;
    default:
        break;
    }
    g_GameState = g_NextState;
}
