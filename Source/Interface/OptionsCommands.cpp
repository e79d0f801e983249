// SPDX-License-Identifier: GPL-3.0-or-later
// The options menu's buttons: apply, cancel, the resolution arrows, credits.
#include "FrontMenuSlot.h"
#include "Game.h"
#include "GameApp.h"
#include "OptionsMenu.h"
#include "UserList.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GameCore.h"
#include "qelcore/WindowSystem.h"

namespace {

// Null when the options slot is empty or holds another kind of menu.
COptionsMenu* OptionsMenu() { return MenuIn<COptionsMenu>(g_pOptionsMenu); }
// 1 when the options were opened from the escape menu, which makes Hide use the -2 closing; 0
// picks the -1 closing.
int CloseStyle() { return g_ReturnState == GS_ESC ? 1 : 0; }
// A missing check box counts as unticked.
bool Ticked(const qelgame::CGUICheckBox* box) { return box && box->GetCheck(); }

// False without a window or when the chosen index is outside g_DisplayModes.
bool ChosenModeForcesFullScreen(const COptionsMenu& menu) {
    auto* core = menu.GetCore();
    if (!core || !core->GetWindow()) return false;
    if (g_ChosenModeIndex < 0 || g_ChosenModeIndex >= static_cast<int>(g_DisplayModes.size())) return false;
    const auto& mode = g_DisplayModes[static_cast<size_t>(g_ChosenModeIndex)];
    return core->GetWindow()->IsModeFullScreen(mode.width, mode.height);
}

} // namespace

// The index is clamped to [0, last]: with 4 texts (last 3) and index 3, a step of +1 stays at 3;
// with no texts, last is -1 and the index ends at 0.
void COptionsMenu::StepMode(int delta) {
    const int last = static_cast<int>(g_ResolutionTexts.size()) - 1;
    int index = g_ChosenModeIndex + delta;
    if (index > last) index = last;
    if (index < 0) index = 0;
    SelectMode(index);
    if (!m_full || !GetCore() || !GetCore()->GetWindow()) return;
    const bool forced = ChosenModeForcesFullScreen(*this);
    // Stepping left onto a mode that does not force full screen re-enables the box and restores
    // the player's earlier choice; stepping right onto a forcing mode keeps that choice before
    // ticking and disabling the box.
    if (delta < 0 && !m_full->GetEnable() && !forced) {
        m_full->SetEnable(1);
        m_full->SetCheck(g_FullScreenChoice);
    } else if (delta > 0 && m_full->GetEnable() && forced) {
        m_full->SetEnable(0);
        g_FullScreenChoice = m_full->GetCheck();
        m_full->SetCheck(1);
    }
}

void OptionsBCLeft() {
    if (COptionsMenu* menu = OptionsMenu()) menu->StepMode(-1);
}

void OptionsBCRight() {
    if (COptionsMenu* menu = OptionsMenu()) menu->StepMode(+1);
}

// The new parameters start as a copy of the current ones, then take the boxes and the chosen mode;
// its last listed refresh rate is used.
void OptionsBCApply() {
    COptionsMenu* menu = OptionsMenu();
    if (menu) menu->Hide(CloseStyle());
    g_NewDevParams = g_DevParams;
    if (menu) {
        g_NewDevParams.FullScreen = Ticked(menu->m_full) ? 1 : 0;
        g_NewDevParams.Wide = Ticked(menu->m_wide) ? 1 : 0;
    }
    if (g_ChosenModeIndex >= 0 && g_ChosenModeIndex < static_cast<int>(g_DisplayModes.size())) {
        const auto& mode = g_DisplayModes[static_cast<size_t>(g_ChosenModeIndex)];
        g_NewDevParams.Width = mode.width;
        g_NewDevParams.Height = mode.height;
        if (!mode.refreshRates.empty()) g_NewDevParams.RefreshRate = mode.refreshRates.back();
    }
    // A full-screen or size change asks about the mode first; a change of wide alone asks about
    // wide; with nothing changed the menu returns to g_ReturnState.
    if (g_NewDevParams.FullScreen != g_DevParams.FullScreen || g_NewDevParams.Width != g_DevParams.Width ||
        g_NewDevParams.Height != g_DevParams.Height)
        g_NextState = GS_ASK_MODE;
    else if (g_NewDevParams.Wide != g_DevParams.Wide)
        g_NextState = GS_ASK_WIDE;
    else
        g_NextState = g_ReturnState;
    if (menu && menu->m_tips) g_CurrentUser.optionA = static_cast<uint32_t>(menu->m_tips->GetCheck());
    if (menu && menu->m_cursor) g_CurrentUser.optionB = static_cast<uint32_t>(menu->m_cursor->GetCheck());
    // A later Cancel returns to the volumes applied here.
    g_SavedSoundVolume = g_SoundVolume;
    g_SavedEffectVolume = g_EffectVolume;
    g_SavedMusicVolume = g_MusicVolume;
    // The profile is saved only for a user with a name.
    if (g_pUserList && !g_CurrentUser.name.empty()) g_pUserList->SaveUser(g_CurrentUser);
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
}

// The sliders change the volumes as they move, so Cancel restores the saved ones, puts back the
// cursor option kept at Show, and applies the volumes so they are heard again.
void OptionsBCCancel() {
    if (COptionsMenu* menu = OptionsMenu()) menu->Hide(CloseStyle());
    g_SoundVolume = g_SavedSoundVolume;
    g_EffectVolume = g_SavedEffectVolume;
    g_MusicVolume = g_SavedMusicVolume;
    g_CurrentUser.optionB = static_cast<uint32_t>(g_KeptBigCursor);
    g_NextState = g_ReturnState;
    ApplyGroupVolumes();
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
}

// Always uses the closing of style 1 and goes to GS_WORLD, with g_OpenCreditsRequest raised.
void OptionsBCCredits() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetEnable(1);
    g_OpenCreditsRequest = 1;
    if (COptionsMenu* menu = OptionsMenu()) menu->Hide(1);
    g_NextState = GS_WORLD;
}
