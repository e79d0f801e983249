// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An evening at home, as the home's play tests drive it: Ann, made with the
// game's own code, stands at the door of her first home; Play from the main
// menu, the home (a click on its building), then either the wardrobe (BWear,
// the torso row one card back from the worn top, BAccept) or sleep (BSleep,
// the night on the map to the next morning); back on the map, Ctrl+S saves. With shots, each new screen
// is saved as shots/<n>_<screen>.png.
#include <algorithm>
#include <string>

#include "PersonageData.h"
#include "PlacesScript.h"
#include "PlayPlayer.h"

namespace rwtest {

// The torso Ann owns but does not wear, in its own colours.
inline SItemColors OwnedTop() {
    SItemColors top{21003, 6, {}};
    const float rgba[4] = {0.2f, 0.5f, 0.8f, 1.0f};
    for (int c = 0; c < 3; ++c) std::copy(rgba, rgba + 4, top.colors + 4 * c);
    return top;
}

// Ann in her first home's doorway with the day young, a little tired, one top in the wardrobe.
inline void AnnAtHome(SPersonageData& d) {
    OpenPlaces(d, {1});
    d.homeType = 1;
    d.money = 100;
    d.satiety = 50.0f;
    d.happiness = 60.0f;
    d.fatigue = 70.0f;
    d.dayTimeLeft = 30.0f;
    d.dayState = 0;
    d.ownedClothes[1][0] = OwnedTop();
    d.ownedClothes[1][1].itemId = -1;
    d.currentWayPoint = 33;   // the first home's door: the doors are 33 + type - 1
}

// Both: dressed from the wardrobe, then asleep in the same evening (one start for the pictures of both).
enum class EEvening { Wardrobe, Sleep, Both };

inline std::string HomeEveningScript(EEvening what, bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"dom_1", "BWear", false);
    if (what != EEvening::Sleep) {
        // The last row's undress button comes in last: the picture once it stands still.
        s.Line(10, "click BWear");
        s.Line(0, "wait-control BUndress3");
        s.Shot(5, "01_wardrobe");
        s.Line(1, "click BLeft01");   // the torso row opens on the worn top, which ends it; the owned one is before
        s.Shot(80, "02_wardrobe_top");
        s.Line(1, "click BAccept");
        s.Shot(200, "03_home_dressed");
        if (what == EEvening::Wardrobe) {
            if (shots) {   // the pictures are all taken: the real backend need not draw the way back
                s.Quit();
                return s.Text();
            }
            s.Line(1, "click BExit");
        }
    }
    if (what != EEvening::Wardrobe) {
        s.Shot(10, "01_home_evening");
        s.Line(1, "click BSleep");
        s.Line(0, "wait-log The night begins:");
        s.Shot(100, "02_night");
        s.Line(1, "wait-log A new day begins:");
        s.Shot(20, "03_new_day");
        if (shots) {
            s.Quit();
            return s.Text();
        }
        s.Line(1, "mouse 1 1");
        s.Line(300, "mouse 2 2");   // the lost morning runs out
    }
    s.WaitForMap();
    s.Save();
    s.Line(10, "mouse 1 1");
    return s.Text();
}

} // namespace rwtest
