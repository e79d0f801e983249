// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work round as a player plays it from a save the game wrote: the
// instant-expert and money keywords, the janitor's job taken at the city
// hall, two shifts at the car dealer (an instant expert), the trophy-awarded
// popup on the map (its menu button waiting under it), Ctrl+S, then through the escape menu to the main menu and
// its trophies window, filtered and left again. With shots, each new screen
// is saved as shots/<n>_<screen>.png.
#include <string>

#include "PlacesScript.h"

namespace rwtest {

// At the start of level 3 she has a job of her own, the janitor's shift done once in her first
// days, and the city hall known; the car dealer she has never entered.
constexpr const char* kWorkRoundSave = "level03.vlm";
// What the money keyword puts in her purse.
constexpr int kMoneyByKeyword = 1000000;

inline std::string WorkScript(bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    // The instant-expert switch, and money past 10,000 for the wage to find.
    Keyword(s, "profy");
    Keyword(s, "money");
    s.WaitForMap();
    // The city hall: its carousel stops at the first ticket, the janitor's job.
    s.EnterPlace(L"meria", "BCancel", false);
    for (int i = 0; i < 5; ++i) s.Line(15, "click BMinus");
    s.Line(30, "click BOk");
    s.Line(0, "wait-control Message");
    s.Line(1, "click BOk");
    s.Line(30, "click BCancel");
    s.WaitForMap();
    // The car dealer: the work-or-not popup, then the shift window.
    s.EnterPlace(L"mag_tachki", "BDoSomethingElse", false);
    s.Shot(1, "01_work_popup");
    s.Line(1, "click BWork");
    s.Line(0, "wait-control BBack");
    s.Line(5, "click BWork");
    // An instant expert: the first shift ends in the expert message.
    s.Line(0, "wait-control Message");
    s.Shot(1, "02_expert_message");
    s.Line(1, "click BOk");
    // The box fades out first; until it has gone, it keeps the frame's input.
    s.Line(30, "click BWork");
    s.Shot(8, "03_work_shift");
    s.Line(40, "click BBack");
    s.Line(0, "wait-control BDoSomethingElse");
    s.Line(5, "click BExit");
    // The map: the award popup for trophy 11 (money reached 10,000).
    s.Line(0, "wait-control BOk");
    s.Shot(1, "04_trophy_awarded");
    // The map's menu button waits under the popup: no escape menu over it.
    s.Line(1, "click BMenu");
    s.Line(10, "click BOk");
    s.WaitForMap();
    s.Save();
    // Through the escape menu to the main menu and its trophies window.
    s.Line(10, "click BMenu");
    s.Line(40, "click BExit");
    s.Line(0, "wait-control BAwards");
    s.Line(30, "click BAwards");
    s.Line(0, "wait-control BBootyHaved");
    s.Shot(20, "05_trophies_all");
    s.Line(1, "click BBootyHaved");
    s.Shot(10, "06_trophies_have");
    s.Line(1, "click BBootyAll");
    s.Line(10, "click BExit");
    s.Line(0, "wait-control BAwards");
    if (shots) s.Quit();
    return s.Text();
}

} // namespace rwtest
