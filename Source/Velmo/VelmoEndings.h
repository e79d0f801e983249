// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The career final screens and the end-of-game window in the game module:
// made by Init, driven and drawn at the head of the screen chain, deleted at release.
namespace qelgame { class CGameCore; }
class CFinalFrame;

// The end-of-game window, then final screen i (0..4, g_FinalFrames order).
void LoadEndOfGameWin(qelgame::CGameCore* core);
void LoadFinalFrame(qelgame::CGameCore* core, int index);
// The map's, the keywords' and the career tab's ways to these screens (after both are made).
void InstallEndingHooks();
void DeleteEndings();
// The open final screen, if any.
CFinalFrame* VisibleFinalFrame();
