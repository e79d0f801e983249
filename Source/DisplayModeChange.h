// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game object's answers to device changes asked by the options menus: a
// new video mode (kept, questioned or reverted), a widescreen switch and a
// revert to the mode in force. The device itself is changed by the
// application between two frames (g_DeviceRequest, g_DeviceResult); these
// steps re-initialise the game on it, write the user's profile and game.ini,
// and pick the next state.
class CGame;

class CDisplayModeChange {
public:
    explicit CDisplayModeChange(CGame& game) : m_game(game) {}

    // The new-mode state: the device's answer decides between a revert, the end of a
    // revert and the question whether to keep the mode.
    void UpdateNewMode();
    // The widescreen state, and a revert's end: the new mode becomes the one in force.
    void FinishWideSwitch();
    // The revert state: back to the mode in force, or the quit when the device failed.
    void FinishRevert();

private:
    CGame& m_game;
};
