// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level decision as a player meets it: from a save the game wrote, the
// level's letter from a friend, the news that opens the social network and
// its tabs, a meal that does the level's last task, the won screen, and back
// on the map the next friend's letter. The lost run sleeps through a level's last
// night and opens the network with the days used up; the last run makes level
// 20's tasks done through the keyword box and ends the game.
// With shots, each new screen is saved as shots/<n>_<screen>.png.
#include <string>

#include "PersonageFields.h"
#include "PlacesScript.h"

namespace rwtest {

// Ann past the tutorial at the railway station with 100, no job, level 0 with
// 2 of its days used, the city hall and the car dealer open.
inline void AnnBeforeTheDecision(SPersonageData& d) {
    d.currentWayPoint = 61;
    d.money = 100;
    d.dayTimeLeft = 25.0f;
    d.level = 0;
    d.levelDaysUsed[0] = 2;
    d.daySwitches[0] = 1;
    OpenPlaces(d, {4, 19});
}

// Ann before the decision with every career's ending already seen: the keyword that does
// all tasks also completes the careers, whose endings would otherwise come first. The kept saves
// hold four at most: once the career tab shows every row, the last branch's title ends the
// game there before the map shows that branch's final screen.
inline void AnnBeforeTheLastDecision(SPersonageData& d) {
    AnnBeforeTheDecision(d);
    CPersonageFields f(d);
    for (ECareer c : {ECareer::Movie, ECareer::Business, ECareer::Sport, ECareer::Fashion, ECareer::Science})
        f.CareerEnding(c) = 1;
}

// Play and the level's letter, read and closed.
inline void PlayAndReadTheLetter(CScriptWriter& s, const std::string& shot = {}) {
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.WaitForMap();
    s.Line(0, "wait-control QuestText");
    if (!shot.empty()) s.Shot(15, shot);
    s.Line(5, "click BOk");
    s.WaitForMap();
}

// The award popups of a won level (trophy 0, a level won; trophy 4, within five days; more when the
// level's end wins more), one after the other: the map's buttons wait under them.
inline void CloseLevelTrophies(CScriptWriter& s, const std::string& shot = {}, int count = 2) {
    for (int i = 0; i < count; ++i) {
        s.Line(i == 0 ? 0 : 40, "wait-control LTitle");
        if (i == 0 && !shot.empty()) s.Shot(5, shot);
        s.Line(5, "click BOk");
    }
}

// At the start of level 5 two of its three tasks are already done; the third is a meal at the
// restaurant, which is open to her.
constexpr const char* kOneMealFromWinningSave = "level05.vlm";

inline std::string WonLevelScript(bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.WaitForMap();
    s.Line(0, "wait-control QuestText");
    s.Shot(15, "01_friend_letter");
    s.Line(5, "click BOk");
    // Tasks done before the letter bring the news: the network opens over the map, and its tabs are looked at.
    s.Line(0, "wait-control BMenuFriends");
    s.Line(20, "click BMenuFriends");
    s.Line(20, "click BMenuStats");
    s.Line(20, "click BMenuTasks");
    s.Line(20, "click BMap");
    s.WaitForMap();
    // The restaurant's first dish, its cheapest: the level's last task.
    s.EnterPlace(L"restoran", "BCancel", false);
    for (int i = 0; i < 4; ++i) s.Line(15, "click BMinus");
    s.Line(30, "click BOk");
    // The news closes the place, the network sees the tasks done and opens the won screen (its suns:
    // the place screen has a BNext too).
    s.Line(0, "wait-control Sun0");
    // The scene has come in and the second firework is up (three to four seconds after the first).
    s.Shot(85, "02_won_screen");
    s.Line(5, "click BNext");
    // The level advances on the map and the next friend writes.
    s.Line(0, "wait-control QuestText");
    s.Shot(15, "03_next_letter");
    s.Line(5, "click BOk");
    s.WaitForMap();
    s.Save();
    if (shots) s.Quit();
    return s.Text();
}

// The save the scripted player kept on level 2's last day, before the night that uses up its days: two
// levels won in a row, the streak's trophy not yet won, one of the level's tasks done.
constexpr const char* kLastDayOfALostLevelSave = "lost02.vlm";

inline std::string LostLevelScript(bool shots) {
    CScriptWriter s(shots);
    PlayAndReadTheLetter(s);
    // The task done before the letter brings the news: the network opens over the map, the level not yet decided.
    s.Line(0, "wait-control BMap");
    s.Line(20, "click BMap");
    s.WaitForMap();
    // Home to sleep: the night uses up the level's last day.
    s.EnterPlace(L"dom_1", "BSleep", false);
    s.Line(10, "click BSleep");
    s.Line(0, "wait-log A new day begins:");
    // The morning's news opens the network, whose tasks tab sees the rival's bar full: the lost screen.
    s.Line(0, "wait-control BNext");
    s.Shot(30, "04_lost_screen");
    s.Line(30, "click BNext");
    s.WaitForMap();
    s.Save();
    if (shots) s.Quit();
    return s.Text();
}

inline std::string LastLevelScript() {
    CScriptWriter s(false);
    PlayAndReadTheLetter(s);
    Keyword(s, "level20");
    Keyword(s, "totalsatisfaction");
    s.Line(0, "wait-control Sun0");
    s.Line(30, "click BNext");
    CloseLevelTrophies(s, {}, 3);   // and the last level's own
    s.WaitForMap();
    // Past the last level no letter comes; with every career done the network ends the game.
    s.Line(60, "click BPacebook");
    s.Line(0, "wait-control Sun0");
    s.Line(60, "mouse 512 300");
    s.Line(1, "button click 0");
    s.Line(0, "wait-control BPlay");
    s.Quit();
    return s.Text();
}

} // namespace rwtest
