// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellDisplaySettings.h"

#include "FrontMenu.h"
#include "Game.h"
#include "GameApp.h"
#include "OptionsMenu.h"

SDisplayMode CShellDisplaySettings::ModeInForce() const {
    return {g_DevParams.FullScreen, g_DevParams.Width, g_DevParams.Height, g_DevParams.Wide};
}

void CShellDisplaySettings::PrepareMode(const SDisplayMode& mode) {
    // The rest of the device's settings stay as they are in force.
    g_NewDevParams = g_DevParams;
    g_NewDevParams.FullScreen = mode.fullScreen;
    g_NewDevParams.Width = mode.width;
    g_NewDevParams.Height = mode.height;
    g_NewDevParams.Wide = mode.wide;
}

void CShellDisplaySettings::ChooseMode(int index) {
    g_ModeIndex = index;
    // The options menu keeps its own choice; without it the choice waits for it.
    if (g_pOptionsMenu) g_pOptionsMenu->SelectMode(index);
    else g_ChosenModeIndex = index;
}

void CShellDisplaySettings::KeepVolumes(const SVolumes& volumes) {
    g_SoundVolume = volumes.sound;
    g_MusicVolume = volumes.music;
    g_EffectVolume = volumes.effect;
}
