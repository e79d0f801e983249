// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new player's first walk on the city map: Ann made in the new-player window,
// through the gender window, the chooser and the colour window onto the map; a
// click on the first house walks her to its door (and into it); out again, through
// the escape menu back to the main menu, and the exit through its question.
// With shots: the map by day as map_day.png; then, with the cheat configuration,
// "openall" in the keyword box and walks between two far buildings until the day
// is spent, and the map half through the night as map_night.png.
#include <string>

namespace rwtest {

// The centre of dom_1_T in Vm_main_map.QELT (-344, -238) in interface pixels.
constexpr int kHouseX = -344 + 512, kHouseY = 384 + 238;

// From the start to the map, the tutorial's first hint closed for good; the level's letter
// closed too, or left open over the map.
inline std::string CityMapOpening(bool shots, bool closeLetter = true) {
    std::string s;
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    line("1 wait-log Game state 16 -> 8.");
    line("+40 click EditBox");
    line("+1 text Ann");
    line("+2 click BOk");
    line("+0 wait-log Ann user was created!");
    line("+40 click BPlay");
    line("+60 click BFemale");
    line("+60 click BOk");
    line("+90 click BOk");
    // The tutorial's first hint on the map: "do not show tips" ticked, the gates open.
    line("+150 click Check");
    line("+10 click BOk");
    // The level's friend letter over the map, closed.
    line("+0 wait-control QuestText");
    if (!closeLetter) return s;
    line("+5 click BOk");
    line(shots ? "+90 screenshot map_day.png" : "+90 mouse 2 2");
    return s;
}

inline std::string CityMapScript(bool shots) {
    std::string s = CityMapOpening(shots);
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    line("+60 mouse " + std::to_string(kHouseX) + " " + std::to_string(kHouseY));
    line("+1 button click 0");
    line("+240 click BExit");     // the house offers itself for sale: out again
    line("+150 click BMenu");
    line("+40 click BExit");      // the escape menu's way to the main menu
    line("+90 close");
    line("+60 click BYes");
    return s;
}

// The centre of delfinari_T (378, 172), the building farthest from the first house.
constexpr int kDolphinariumX = 378 + 512, kDolphinariumY = 384 - 172;

// With the cheat configuration: every building opened through the keyword box, then a
// walk toward the dolphinarium, turned every half second between it and the first house
// (a turn finishes the stretch under way), so that Ann keeps walking in the middle of the
// town, reaching no door, until the day is spent and the night falls where she stands; a
// picture at about half the night. Frames of 0.05 s (QEL_FIXED_DT): a day takes few pictures.
inline std::string CityMapNightScript() {
    std::string s = CityMapOpening(true);
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    auto clickAt = [&](int x, int y) {
        line("+1 mouse " + std::to_string(x) + " " + std::to_string(y));
        line("+1 button click 0");
    };
    line("+10 key tap RETURN");
    line("+10 text openall");
    line("+2 key tap RETURN");
    clickAt(kDolphinariumX, kDolphinariumY);
    line("+26 mouse 1 1");   // 1.3 s east, into the town
    for (int turn = 0; turn < 24; ++turn) {
        const bool west = turn % 2 == 0;
        clickAt(west ? kHouseX : kDolphinariumX, west ? kHouseY : kDolphinariumY);
        line("+8 mouse 1 1");
    }
    line("+70 screenshot map_night.png");
    line("+1 close");
    line("+60 click BYes");
    return s;
}

} // namespace rwtest
