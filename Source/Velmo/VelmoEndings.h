// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The career final screens and the end-of-game window in the game module:
// made when the curtain first opens each (the start only defers them), driven
// and drawn at the head of the screen chain, deleted at release.
namespace qelgame { class CGameCore; }
class CFinalFrame;
class ICurtainTarget;

// The end-of-game window, then final screen i (0..4, g_FinalFrames order), made now.
void LoadEndOfGameWin(qelgame::CGameCore* core);
void LoadFinalFrame(qelgame::CGameCore* core, int index);
// Leaves each of them to be made by the curtain's first opening of it.
void DeferEndings(qelgame::CGameCore* core);
// What a caller hands the curtain to open the window or a career's final screen: the screen
// once made, else what makes it under the closed curtain; null with neither.
ICurtainTarget* EndOfGameTarget();
ICurtainTarget* FinalFrameTarget(int career);
// The map's, the keywords' and the career tab's ways to these screens (after both are made).
void InstallEndingHooks();
void DeleteEndings();
// The open final screen, if any.
CFinalFrame* VisibleFinalFrame();
