// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first visit as a new player plays it: a fresh install, the new-player
// window over the menu, "  Ann  " typed, Play through the gender window, the
// head-and-body chooser and the colour window to the city map, through the
// escape menu back to the main menu; then a second
// player made, deleted again, Ann chosen, the exit question answered No, and the
// menu's exit, which quits.
// With shots, each new screen is saved as shots/<n>_<screen>.png.
#include <string>

namespace rwtest {

inline std::string FrontDoorScript(bool shots) {
    std::string s;
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    // After a pause of n frames: the screen saved, or (without shots) only the pause.
    auto shot = [&](int n, const std::string& name) {
        line("+" + std::to_string(n) + (shots ? " screenshot shots/" + name + ".png" : " mouse 1 1"));
    };
    line("1 wait-log Game state 16 -> 8.");
    shot(40, "01_menu_new_player");
    line("+1 text   Ann  ");
    shot(2, "02_new_player_typed");
    line("+1 click BOk");
    line("+0 wait-log Ann user was created!");
    line("+40 click BPlay");
    shot(60, "03_gender");
    line("+1 click BFemale");
    shot(60, "04_body_chooser");
    line("+1 click BBodyLeft");
    line("+20 click BBodyLeft");
    line("+20 click BOk");
    shot(90, "05_colour_window");
    line("+1 click BOk");
    shot(90, "06_city_map");
    line("+1 click BOk");        // the tutorial's first hint on the map
    line("+30 click BMenu");
    shot(40, "07_escape_menu");
    line("+1 click BExit");
    shot(90, "08_menu_with_ann");
    line("+1 click BChangeUser");
    shot(40, "09_change_player");
    line("+1 click BCreate");
    line("+40 text Bob");
    line("+2 click BOk");
    line("+0 wait-log Bob user was created!");
    line("+40 click BDelete");
    shot(30, "10_confirm_delete");
    line("+1 click BOk");
    line("+30 click BOk");       // Ann, the only line left, becomes current
    line("+40 close");           // the window's close asks first
    shot(40, "11_exit_question");
    line("+1 click BNo");
    line("+40 click BExit");     // the menu's exit quits without asking
    return s;
}

} // namespace rwtest
