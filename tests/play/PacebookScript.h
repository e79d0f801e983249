// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social network as a player first meets it: Play from the main menu, the
// level's letter closed when one comes, BPacebook on the map, the tasks, the
// friends, the stats and the tasks tabs again, BMap back to the map and Ctrl+S.
// With shots, each tab is saved as shots/<n>_<tab>.png (the friends fan after
// the mouse has swept over it).
#include <string>

#include "PlacesScript.h"
#include "PlayRun.h"

namespace rwtest {

// The save the scripted player kept at level 4's start, the tutorial long over: she has her first
// home and a job, and none of the level's tasks is done (a done one would open the network at Play).
inline constexpr const char* kAnnPastTheTutorial = "level04.vlm";

// The save she kept at level 9's start: she lives in her first home (type 1), and the level has
// opened the hotel (type 2) beside it for sale.
inline constexpr const char* kAnnWithAHome = "level09.vlm";

// The save the scripted player kept when she quit on her first day under the hint that sends her to
// work, her first job taken and level 1 begun: the map shows that hint again as it opens.
inline constexpr const char* kAnnUnderTheWorkHint = "tutorial13.vlm";

// Play from the main menu, and the level's letter over the map closed.
inline void PlayPastTheLetter(CScriptWriter& s) {
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
}

// The network's plays run at 20 frames a second, 4000 frames at the most.
inline SPlayOptions NetworkPlayOptions() {
    SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    return options;
}

// Play, and that hint come to rest on the map.
inline void PlayToTheWorkHint(CScriptWriter& s) {
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.Line(0, "wait-control BOk");
}

inline std::string PacebookScript(bool shots) {
    CScriptWriter s(shots);
    PlayPastTheLetter(s);
    s.Line(10, "click BPacebook");
    s.Line(0, "wait-control BMenuFriends");
    // It opens on the career tab, whose first chapter she has not looked at yet.
    s.Line(1, "click BMenuTasks");
    s.Line(1, "mouse 600 600");   // off the tab, whose hint would cover the tasks
    s.Shot(20, "01_network_tasks");
    s.Line(1, "click BMenuFriends");
    // The mouse sweeps across the fan and rests on the first card.
    for (int x = 860; x >= 300; x -= 80) s.Line(4, "mouse " + std::to_string(x) + " 560");
    s.Line(4, "mouse 262 560");
    s.Shot(60, "02_network_friends");
    s.Line(1, "click BMenuStats");
    // Over the friends tab's button: its hint.
    s.Line(10, "mouse 704 132");
    s.Shot(20, "03_network_stats");
    s.Line(1, "click BMenuTasks");
    s.Line(10, "click BMap");
    s.WaitForMap();
    s.Save();
    s.Line(20, "wait-control BMenu");
    s.Quit();
    return s.Text();
}

} // namespace rwtest
