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

inline std::string CityMapScript(bool shots) {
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
    if (shots) line("+60 screenshot map_day.png");
    line("+60 mouse " + std::to_string(kHouseX) + " " + std::to_string(kHouseY));
    line("+1 button click 0");
    line("+240 click BCancel");   // out of the house again
    line("+150 click BMenu");
    line("+40 click BExit");      // the escape menu's way to the main menu
    line("+90 close");
    line("+60 click BYes");
    return s;
}

} // namespace rwtest
