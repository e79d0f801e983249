// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Leaving the game (escape menu) or quitting (exit menu) while a tutorial hint
// is on screen ends that hint and moves the character's tutorial step back,
// so the interrupted hint is offered again next time.
enum class ETutorialRewind { LeaveToMainMenu, Quit };

// The step after the rewind. Leaving goes back one step; quitting goes back
// to the start of the hint's group (2 from 1, 4, 9, 11, 13, 15; 3 from 5 and
// 16; 4 from 6; else 1). A finished tutorial (20 and above) stays finished,
// and no rewind goes below -1 (before the first hint).
int RewoundTutorialStep(int step, ETutorialRewind kind);

// With a character and a hint on screen: finishHint ends the hint, then the
// character's step, read after it, is moved back. Nothing otherwise.
void RewindInterruptedHint(ETutorialRewind kind, int hintShown, void (*finishHint)());
