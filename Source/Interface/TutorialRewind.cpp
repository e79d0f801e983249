// SPDX-License-Identifier: GPL-3.0-or-later
#include "TutorialRewind.h"

#include <algorithm>

#include "Personage.h"
#include "VelmoRegistry.h"

namespace {
constexpr int kTutorialDone = 20;
constexpr int kBeforeFirstHint = -1;

int QuitStepsBack(int step) {
    switch (step) {
    case 1: case 4: case 9: case 11: case 13: case 15: return 2;
    case 5: case 16: return 3;
    case 6: return 4;
    default: return 1;
    }
}
} // namespace

int RewoundTutorialStep(int step, ETutorialRewind kind) {
    // Finishing a hint with "do not show tips" ticked ends the tutorial; going
    // back from there would reopen it.
    if (step >= kTutorialDone) return step;
    const int back = kind == ETutorialRewind::Quit ? QuitStepsBack(step) : 1;
    // The next hint is the record at step + 1: never before the first one.
    return std::max(kBeforeFirstHint, step - back);
}

void RewindInterruptedHint(ETutorialRewind kind, int hintShown, void (*finishHint)()) {
    if (!g_pPersonage || !hintShown) return;
    if (finishHint) finishHint();
    if (!g_pPersonage) return;
    int& step = g_pPersonage->Data().tutorialStep;
    step = RewoundTutorialStep(step, kind);
}
