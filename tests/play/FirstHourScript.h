// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new player's first hour from an empty folder: the character made with a
// step of the body arrows and one of the head arrows, the first two days as
// the tutorial leads them (the steps of tests/e2e), then the wardrobe at home,
// the social network left with Escape, the main menu's options cancelled and
// its credits closed, and a second start of the game. With shots, each new
// screen is saved as shots/<n>_<screen>.png.
#include <string>

#include "../e2e/FirstDayScript.h"

namespace rwtest {

// After the second night: the wardrobe at home, the network and Escape there,
// then through the escape menu to the main menu.
inline void WardrobeAndNetwork(CScriptWriter& s) {
    WalkTo(s, L"dom_1");
    s.Line(0, "wait-control BWear");
    s.Line(5, "click BWear");
    // The last row's undress button comes in last: the picture once it stands still.
    s.Line(0, "wait-control BUndress3");
    s.Shot(5, "25_wardrobe");
    s.Line(1, "click BBack");
    s.Line(200, "click BExit");         // back to the city
    s.WaitForMap();
    s.Line(10, "click BPacebook");
    s.Line(0, "wait-control BMap");
    s.Shot(10, "26_network");
    s.Line(5, "key tap ESC");           // Escape closes the network
    s.WaitForMap();
    s.Shot(10, "27_map_after_escape");
    SaveToMainMenu(s);
}

// The options cancelled, then the main menu's credits closed with OK: the main menu stays.
inline void OptionsAndCredits(CScriptWriter& s) {
    s.Line(20, "click BOptions");
    s.Line(0, "wait-control BApply");
    s.Shot(5, "28_options");
    s.Line(5, "click BCancel");
    s.Line(0, "wait-log Game state 2 -> 8.");
    s.Line(30, "click BCredits");
    s.Line(0, "wait-control BPlus");
    s.Shot(5, "29_credits");
    s.Line(5, "click BOk");
    s.Line(0, "wait-log Game state 4 -> 8.");
    s.Shot(120, "30_main_menu_after_credits");
}

// From the first morning on: the job, the shift, the second night, the wardrobe,
// the network, the main menu's options and credits, and the exit.
inline void RestOfTheHour(CScriptWriter& s) {
    FirstJob(s);
    WardrobeAndNetwork(s);
    OptionsAndCredits(s);
    s.Quit();
}

inline std::string FirstHourScript(bool shots) {
    CScriptWriter s(shots);
    FrontDoor(s, true);
    FirstMorning(s);
    RestOfTheHour(s);
    return s.Text();
}

// The same hour in two starts (each within a window test's time on a busy
// software renderer): to the first morning, then the rest.
inline std::string FirstHourMorningScript(bool shots) {
    CScriptWriter s(shots);
    FrontDoor(s, true);
    FirstMorning(s);
    SaveAndQuit(s);
    return s.Text();
}

inline std::string FirstHourDayTwoScript(bool shots) {
    CScriptWriter s(shots);
    PlayOn(s);
    RestOfTheHour(s);
    return s.Text();
}

// The second start: Play goes on with the saved character on the map.
inline std::string FirstHourRestartScript(bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Shot(40, "31_menu_after_restart");
    s.Line(5, "click BPlay");
    s.WaitForMap();
    s.CloseLevelLetter("32_tasks_reminder");
    s.Shot(20, "33_map_after_restart");
    SaveAndQuit(s);
    return s.Text();
}

} // namespace rwtest
