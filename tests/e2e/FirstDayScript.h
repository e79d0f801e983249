// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new user's first day as the tutorial leads it, on the game as installed
// (no cheat configuration): Ann made at the front door, the body chooser and
// the colour window taken as they come, then each tutorial hint closed with
// its OK and what it asks for done. With shots, each new screen is saved as
// shots/<n>_<screen>.png.
#include <string>

#include "../play/PlacesScript.h"
#include "PlayRun.h"

namespace rwtest {

// The cafe's offer in view when the tutorial lets its OK work: the pizza.
constexpr int kFirstDayPurchase = 8;

// Points at a building and clicks it: the character walks to its door.
inline void WalkTo(CScriptWriter& s, const std::wstring& building) {
    const SMapPixel at = BuildingPixel(building);
    s.Line(10, "mouse " + std::to_string(at.x) + " " + std::to_string(at.y));
    s.Line(20, "button click 0");
}

// The next tutorial hint, come to rest, closed with its OK.
inline void CloseHint(CScriptWriter& s, const std::string& shot = {}) {
    s.Line(0, "wait-control BOk");
    if (!shot.empty()) s.Shot(5, shot);
    s.Line(5, "click BOk");
}

// The front door: a new user, Play, the female figure, the chooser and the colours as offered
// (with lookSteps, one step of the body arrows and one of the head arrows first).
inline void FrontDoor(CScriptWriter& s, bool lookSteps = false) {
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "text Ann");
    s.Line(2, "click BOk");
    s.Line(0, "wait-log Ann user was created!");
    s.Line(40, "click BPlay");
    s.Line(60, "click BFemale");
    if (lookSteps) {
        s.Line(0, "wait-control BBodyRight");
        s.Line(5, "click BBodyRight");
        s.Shot(40, "00a_body_step");
        s.Line(5, "click BHeadRight");
        s.Shot(40, "00b_head_step");
        s.Line(5, "click BOk");         // the body chooser
        s.Shot(80, "00c_colours");
        s.Line(10, "click BOk");        // the colour window
    } else {
        s.Line(60, "click BOk");        // the body chooser
        s.Line(90, "click BOk");        // the colour window
    }
    s.WaitForMap();
}

// The first day as the tutorial leads it, up to the morning's hint that opens the city hall.
inline void FirstMorning(CScriptWriter& s) {
    // The first hint: the LOW HOUSE is her home once clicked.
    CloseHint(s, "01_first_hint");
    WalkTo(s, L"dom_1");
    CloseHint(s, "02_home");            // happiness, on the home screen
    s.Line(40, "click BExit");          // back to the city
    CloseHint(s, "03_network_hint");    // where the social network opens
    CloseHint(s, "04_go_to_work");      // to the cafe, which opens
    WalkTo(s, L"kafe");
    CloseHint(s, "05_cafe");            // the cafe's first-visit note
    CloseHint(s, "05b_cafe_cards_hint");   // the offers' cards
    CloseHint(s, "05c_cafe_offer_hint");   // the offer in view
    CloseHint(s, "05d_cafe_money_hint");   // the money, the buy button
    s.Shot(40, "06_cafe_offer");
    s.Line(1, "click BOk");             // the offer in view bought
    s.Line(40, "click BCancel");
    CloseHint(s, "07_level_tasks");     // back on the map: the level's tasks
    CloseHint(s);                       // home for the night
    // Home for the night.
    WalkTo(s, L"dom_1");
    CloseHint(s, "08_home_again");
    s.Line(40, "click BSleep");
    // The night, the morning: the first friend's letter brings level 0's tasks; its OK the next hint.
    s.CloseLevelLetter("09_morning_letter");
    CloseHint(s, "10_city_hall_hint");   // the city hall opens
}

// The first job, the won level, the first shift and the second night.
inline void FirstJob(CScriptWriter& s) {
    // The first job: the showroom janitor, the first ticket of the city hall.
    WalkTo(s, L"meria");
    CloseHint(s, "11_city_hall");       // how to choose and take a job
    // The way out stays shut until a job is taken: pointed at, it says why (the hint's fade-in done).
    s.Line(20, "point BCancel");
    s.Shot(30, "11b_shut_exit");
    for (int i = 0; i < 5; ++i) s.Line(15, "click BMinus");
    s.Shot(30, "12_janitor");
    s.Line(1, "click BOk");
    s.Line(0, "wait-control Message");
    s.Line(1, "click BOk");
    // Level 0's tasks are done: the news opens the network, whose hint about
    // done tasks stays up while the won screen follows.
    s.Line(0, "wait-control Sun0");
    CloseHint(s, "13_level_won");
    s.Line(10, "click BNext");
    // Back on the map: two trophies (the map's buttons wait under them), then friend 1's letter
    // with level 1's tasks.
    for (const char* trophy : {"14_trophy", "15_trophy"}) {
        s.Line(30, "wait-control LTitle");
        s.Shot(5, trophy);
        s.Line(5, "click BOk");
    }
    s.CloseLevelLetter("16_friend_letter");
    // The workplace: its icon, then the way there.
    CloseHint(s, "17_workplace_icon");
    CloseHint(s, "18_go_to_work");
    WalkTo(s, L"mag_tachki");
    s.Line(0, "wait-control BWork");
    CloseHint(s, "19_work_popup");      // work here
    // Before the first shift the way out is held back: pointed at, it says why.
    s.Line(10, "point BExit");
    s.Shot(30, "19b_leave_held_back");
    s.Line(10, "click BWork");
    CloseHint(s, "20_shift_window");    // what a shift brings
    s.Line(10, "click BWork");          // the shift
    s.Shot(40, "21_shift_done");
    s.Line(10, "click BBack");
    s.Line(40, "click BExit");
    CloseHint(s, "22_hungry");          // back in the city: satiety
    // Home for the second night.
    WalkTo(s, L"dom_1");
    s.Line(0, "wait-control BSleep");
    s.Shot(20, "23_home_evening");
    s.Line(5, "click BSleep");
    s.Line(0, "wait-log A new day begins: 2 days lived.");
    s.Shot(60, "24_second_morning");
}

// The escape menu (the map's menu button) saves on its way to the main menu.
inline void SaveToMainMenu(CScriptWriter& s) {
    s.Line(40, "click BMenu");
    s.Line(40, "click BExit");
    s.Line(0, "wait-control BPlay");
}

// Saved on the way to the main menu; then the exit.
inline void SaveAndQuit(CScriptWriter& s) {
    SaveToMainMenu(s);
    s.Quit();
}

// The first days take many frames: coarse steps.
inline SPlayOptions FirstDayOptions() {
    SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 12000;
    return options;
}

inline std::string FirstDayScript(bool shots) {
    CScriptWriter s(shots);
    FrontDoor(s);
    FirstMorning(s);
    FirstJob(s);
    SaveAndQuit(s);
    return s.Text();
}

// The same day in two starts of the game: to the first morning, then (Ann
// played again from the main menu) the rest.
inline std::string FirstMorningScript(bool shots) {
    CScriptWriter s(shots);
    FrontDoor(s);
    FirstMorning(s);
    SaveAndQuit(s);
    return s.Text();
}

// A later start: Play, and the friend's letter with the level's tasks that each start brings.
inline void PlayOn(CScriptWriter& s) {
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.WaitForMap();
    s.CloseLevelLetter("10_tasks_reminder");
}

inline std::string FirstJobScript(bool shots) {
    CScriptWriter s(shots);
    PlayOn(s);
    FirstJob(s);
    SaveAndQuit(s);
    return s.Text();
}

} // namespace rwtest
