// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayModeChange.h"

#include "FrontMenu.h"
#include "Game.h"
#include "GameApp.h"
#include "GameIni.h"
#include "UserList.h"
#include "qelcore/Log.h"

namespace {

// A return state of GS_TRANSIT_97 is taken as GS_WORLD, the same state TakenState turns it into.
int ModeChangeReturnTarget() { return g_ReturnState == GS_TRANSIT_97 ? GS_WORLD : g_ReturnState; }

void SaveUserAfterModeChange() {
    if (g_pUserList && !g_CurrentUser.name.empty()) g_pUserList->SaveUser(g_CurrentUser);
}

} // namespace

void CDisplayModeChange::UpdateNewMode() {
    // Result 1 resets the new params to the mode in force and sets request 3, the same request the
    // revert question issues.
    if (g_DeviceResult == 1) {
        g_NewDevParams = g_DevParams;
        g_DeviceRequest = 3;
    } else if (g_DeviceResult == 2) {
        if (!m_game.ReInit()) {
            qelcore::LogError(L"1. ReInit Game!!!");
            g_NextState = GS_QUIT;
            return;
        }
        m_game.ResetCamera();
        FinishWideSwitch();
    } else {
        if (!m_game.ReInit()) {
            qelcore::LogError(L"2. ReInit Game!!!");
            g_NextState = GS_QUIT;
            return;
        }
        m_game.ResetCamera();
        g_NextState = GS_KEEP_MODE;
    }
}

void CDisplayModeChange::FinishWideSwitch() {
    m_game.ResetCamera();
    // height and fullScreen are read from g_NewDevParams before it is copied into g_DevParams, and
    // width and wide after the copy. All four end up with the new mode's values.
    g_CurrentUser.height = static_cast<uint32_t>(g_NewDevParams.Height);
    g_CurrentUser.fullScreen = static_cast<uint32_t>(g_NewDevParams.FullScreen);
    g_NextState = ModeChangeReturnTarget();
    g_DevParams = g_NewDevParams;
    g_CurrentUser.width = static_cast<uint32_t>(g_DevParams.Width);
    g_CurrentUser.wide = static_cast<uint32_t>(g_DevParams.Wide);
    SaveUserAfterModeChange();
    // The Video section of game.ini gets all five fields of the mode now in force.
    IniWriteValues(GetIniPath(), L"Video",
                   {SIniValue::Int(L"FullScreen", g_DevParams.FullScreen), SIniValue::Int(L"Width", g_DevParams.Width),
                    SIniValue::Int(L"Height", g_DevParams.Height),
                    SIniValue::Int(L"RefreshRate", g_DevParams.RefreshRate), SIniValue::Int(L"Wide", g_DevParams.Wide)});
}

void CDisplayModeChange::FinishRevert() {
    // Any device result other than 2 ends the game.
    if (g_DeviceResult != 2) {
        g_NextState = GS_QUIT;
        return;
    }
    if (!m_game.ReInit()) {
        qelcore::LogError(L"3. ReInit Game!!!");
        // A failed ReInit only marks the quit: the profile is still updated and saved, and the
        // last line keeps GS_QUIT.
        g_NextState = GS_QUIT;
    }
    m_game.ResetCamera();
    g_CurrentUser.width = static_cast<uint32_t>(g_DevParams.Width);
    g_CurrentUser.height = static_cast<uint32_t>(g_DevParams.Height);
    g_CurrentUser.fullScreen = static_cast<uint32_t>(g_DevParams.FullScreen);
    g_CurrentUser.wide = static_cast<uint32_t>(g_DevParams.Wide);
    // Picks the first mode in the list with the same width and height. With no match, g_ModeIndex,
    // modeNumber and the menu's selection stay as they were.
    for (size_t i = 0; i < g_DisplayModes.size(); ++i) {
        if (g_DisplayModes[i].width != g_DevParams.Width || g_DisplayModes[i].height != g_DevParams.Height) continue;
        g_ModeIndex = static_cast<int>(i);
        g_CurrentUser.modeNumber = static_cast<uint32_t>(i + 1);   // counted from 1
        if (g_pOptionsMenu) g_pOptionsMenu->SelectMode(static_cast<int>(i));
        break;
    }
    SaveUserAfterModeChange();
    if (g_NextState != GS_QUIT) g_NextState = ModeChangeReturnTarget();
}
