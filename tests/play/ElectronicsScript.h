// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A purchase with a colour step, as the electronics store's play tests drive
// it: from a save the game wrote, Play and the level's letter, the store, the
// loudspeakers' group, the pair in view with BNext, a preset colour in the
// colour window and its OK, which buys the pair (its message closed); back on
// the map, Ctrl+S.
// With shots, each new screen is saved as shots/<n>_<screen>.png.
#include <string>

#include "PlacesScript.h"
#include "PlayPlayer.h"

namespace rwtest {

constexpr int kLoudspeakerGroup = 19;

// At the start of level 14 she has the money for either pair and owns none (her notes are off:
// the store shows no first-visit note).
constexpr const char* kElectronicsSave = "level14.vlm";

inline std::string ElectronicsScript(bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"mag_elektron", "BCancel", false);
    // The panels come in one after another and stand still between: fixed pauses.
    s.Shot(40, "08_electronics");
    for (int i = 0; i < 4; ++i) s.Line(20, "click BMinus");   // the first group, the audio sets
    s.Line(40, "click BPlus");                                // the loudspeakers
    s.Shot(60, "09_electronics_loudspeakers");
    s.Line(1, "click BNext");
    s.Shot(80, "10_electronics_group");
    s.Line(1, "click BNext");
    s.Shot(80, "11_electronics_colour");
    s.Line(1, "click BGetPreset");
    s.Shot(60, "12_electronics_coloured");
    s.Line(1, "click BOk");
    s.Line(0, "wait-control Message");
    s.Shot(1, "13_electronics_bought");
    s.Line(1, "click BOk");
    if (shots) {   // the pictures are all taken: the real backend need not draw the way back
        s.Quit();
        return s.Text();
    }
    s.Line(0, "wait-control BCancel");
    s.Line(40, "mouse 1 1");
    s.Line(1, "click BCancel");
    s.WaitForMap();
    s.Save();
    s.Line(10, "mouse 1 1");
    return s.Text();
}

} // namespace rwtest
