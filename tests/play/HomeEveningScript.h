// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An evening at home, as the home's play tests drive it: Ann, from a save the
// scripted player kept at the door of her first home (kEveningSave); Play from
// the main menu, then either a new top bought in the clothes store and the
// wardrobe at home (BWear, the torso row one card on from the new top, BAccept)
// or, from her door, sleep at home (BSleep, the night on the map to the next
// morning; WalkHomeScript takes her there first); back on
// the map, Ctrl+S saves. With shots, each new screen is saved as
// shots/<n>_<screen>.png.
#include <algorithm>
#include <string>

#include "PersonageData.h"
#include "PlacesScript.h"
#include "PlayPlayer.h"

namespace rwtest {

// A record made by hand for the network's gate table: a torso Ann owns but does not wear, in its own colours.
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

// Her first home's door (way point 33) in level 19 under way, no task done; she owns four of one top and
// wears one of them, and the clothes store is open.
inline constexpr const char* kEveningSave = "level19-day191.vlm";
// The start of level 6, tired and fed, days to spare, a walk from home (way point 38).
inline constexpr const char* kSleepSave = "level06.vlm";

// The walk home before a night: in at the door, out to the map, Ctrl+S, and quit. The next run starts
// at her door with the evening this save kept.
inline std::string WalkHomeScript() {
    CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"dom_1", "BWear", false);
    s.Line(10, "click BExit");
    s.WaitForMap();
    s.Save();
    s.Quit();
    return s.Text();
}

// Both: dressed from the wardrobe, then asleep in the same evening (one start for the pictures of both).
enum class EEvening { Wardrobe, Sleep, Both };

inline std::string HomeEveningScript(EEvening what, bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    if (what != EEvening::Sleep) {
        // A top unlike the ones she has: the torso row one card on from where it opens, tried on and paid.
        s.EnterPlace(L"mag_odejda", "BRightTorso", false);
        s.Line(150, "click BRightTorso");
        s.Line(60, "mouse 393 335");
        s.Line(1, "button down 0");
        s.Line(2, "button up 0");
        s.Line(40, "mouse 1 1");
        s.Line(200, "click BCheckout");
        s.Line(0, "wait-log Clothes cart checkout:");
        s.Line(60, "click BExit");
        s.WaitForMap();
    }
    s.EnterPlace(L"dom_1", "BWear", false);
    if (what != EEvening::Sleep) {
        // The last row's undress button comes in last: the picture once it stands still.
        s.Line(10, "click BWear");
        s.Line(0, "wait-control BUndress3");
        s.Shot(5, "01_wardrobe");
        // The torso row opens on the top just bought, the newest before the older ones: one card on.
        s.Line(1, "click BRight01");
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
