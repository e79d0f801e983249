// SPDX-License-Identifier: GPL-3.0-or-later
// When the world lets the level tasks run, played on the real program: one row
// per condition. Each row brings the game into the state the way a player does,
// holds it long enough for the tasks to have acted, sees that they did not (the
// level's letter or the task's news is not on the screen), then lifts it and
// sees them act.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../e2e/FirstDayScript.h"
#include "HomeEveningScript.h"
#include "KeptPlayer.h"
#include "LevelDecisionScript.h"
#include "PacebookScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

using rwtest::CScriptWriter;
using SGatePlayer = std::function<bool(const std::filesystem::path&)>;

// The save Play loads: Ann as the scripted player kept her.
SGatePlayer KeptGatePlayer(const std::string& save) {
    return [save](const std::filesystem::path& folder) { return rwtest::InstallKeptPlayer(folder, L"Ann", save); };
}

// ... or Ann written for the row.
SGatePlayer WrittenGatePlayer(const std::function<void(SPersonageData&)>& setup) {
    return [setup](const std::filesystem::path& folder) { return rwtest::WritePlayPlayer(folder, L"Ann", setup); };
}

// Frames a held condition is watched for: longer than a curtain, a walk
// across the map's centre or a letter's fade-in.
constexpr int kHeld = 120;
// A rested player's night is short: held for what is left of it after the keyword.
constexpr int kHeldAsleep = 20;

// Play, and the map drawn: the curtain that brought it still runs over it.
void PlayToTheMap(CScriptWriter& s) {
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.Line(0, "wait-control BMenu");
}

// Ann at her home's door; the keyword that does the level's tasks completes the careers too:
// their endings seen, none comes first.
void AnnWithCareersSeen(SPersonageData& d) {
    rwtest::AnnAtHome(d);
    CPersonageFields f(d);
    for (ECareer c : {ECareer::Movie, ECareer::Business, ECareer::Sport, ECareer::Fashion, ECareer::Science})
        f.CareerEnding(c) = 1;
}

// The start of level 14: no jewel bought, no night club visited, her charm 240.
constexpr const char* kCharmShortSave = "level14.vlm";
// Their offers, all passed by as many BMinus clicks on the way to the first: the jeweller's, the night club's.
constexpr int kJewels = 7, kParties = 4;

// The place's first offer, one of the level's tasks, taken by its button (a fading hint may keep another of the
// name on top), its message (a purchase's) closed; the task's news opens the network, which goes back to the map.
void TakeFirstOffer(CScriptWriter& s, const std::wstring& building, int offers, bool message) {
    s.EnterPlace(building, "BCancel", false);
    for (int i = 0; i < offers; ++i) s.Line(15, "click BMinus");
    s.Line(30, "mouse 512 494");
    s.Line(2, "button click 0");
    if (message) {   // what she bought
        s.Line(0, "wait-control Message");
        s.Line(5, "click BOk");
    }
    s.Line(0, "wait-control BMap");   // a task done: its news closes the place for the network
    s.Line(10, "click BMap");
    s.WaitForMap();
}

struct SGateRow {
    const char* what;
    bool cheats;                                      // the keyword box
    SGatePlayer player;                               // the save Play loads
    std::function<void(CScriptWriter&)> script;       // the state held, watched, then lifted
};

const SGateRow kRows[] = {
    {"nothing going on: the letter comes", false, KeptGatePlayer(rwtest::kAnnPastTheTutorial),
     [](CScriptWriter& s) {
         PlayToTheMap(s);
         s.Line(0, "wait-control QuestText");
     }},
    {"the screen curtain runs over the map", false, KeptGatePlayer(rwtest::kAnnPastTheTutorial),
     [](CScriptWriter& s) {
         PlayToTheMap(s);
         s.Line(0, "absent QuestText");   // the map is there, the curtain still fades out over it
         s.Line(0, "wait-control QuestText");
     }},
    {"the overlay curtain holds the map dark under the keyword box", true, KeptGatePlayer(rwtest::kAnnPastTheTutorial),
     [](CScriptWriter& s) {
         PlayToTheMap(s);
         s.Line(0, "key tap RETURN");   // the box opens over the map, which goes on under it
         s.Line(kHeld, "absent QuestText");
         s.Line(0, "key tap RETURN");   // nothing typed: the overlay lifts
         s.Line(0, "wait-control QuestText");
     }},
    {"a tutorial hint is busy", false, KeptGatePlayer(rwtest::kAnnUnderTheWorkHint),
     [](CScriptWriter& s) {
         PlayToTheMap(s);
         s.Line(0, "wait-control BOk");
         s.Line(kHeld, "absent QuestText");
         s.Line(0, "click BOk");
         s.Line(0, "wait-control QuestText");
     }},
    // A new character before her first morning: she quit on her first evening under the hint that sends her home.
    {"the first day has not begun", false, KeptGatePlayer("tutorial07.vlm"),
     [](CScriptWriter& s) {
         PlayToTheMap(s);
         rwtest::CloseHint(s);   // no hint busy from here on
         s.Line(kHeld, "absent QuestText");
         rwtest::WalkTo(s, L"dom_1");
         rwtest::CloseHint(s);   // the home's hint: to bed
         s.Line(40, "click BSleep");
         s.Line(0, "wait-log A new day begins:");
         s.Line(0, "wait-control QuestText");
     }},
    // Her first morning as the tutorial left it: the city hall's hint comes after the letter.
    {"a message box is up", false, KeptGatePlayer("tutorial09.vlm"),
     [](CScriptWriter& s) {
         rwtest::PlayOn(s);
         rwtest::CloseHint(s);   // the city hall opens
         rwtest::WalkTo(s, L"meria");
         rwtest::CloseHint(s);   // how to take a job
         // The janitor's job at the city hall does both of level 0's tasks; its message stays up.
         for (int i = 0; i < 5; ++i) s.Line(15, "click BMinus");
         // Taken by its place: the closed hint's OK is still drawn over it, faded out.
         s.Line(30, "mouse 512 494");
         s.Line(2, "button click 0");
         s.Line(0, "wait-control Message");
         s.Line(kHeld, "absent BMenuFriends");   // no news has closed the place for the network
         s.Line(0, "click BOk");
         s.Line(0, "wait-control Sun0");
     }},
    // Level 14's jewel and night club done by day; its charm, short of 250, the keyword raises while she sleeps.
    {"asleep on the map", true, KeptGatePlayer(kCharmShortSave),
     [](CScriptWriter& s) {
         rwtest::PlayAndReadTheLetter(s);
         TakeFirstOffer(s, L"mag_juvelir", kJewels, true);
         TakeFirstOffer(s, L"disko", kParties, false);
         s.EnterPlace(L"dom_1", "BSleep", false);
         s.Line(10, "click BSleep");
         s.Line(0, "wait-log The night begins:");
         rwtest::Keyword(s, "stats");   // the level's last task done while she sleeps
         s.Line(0, "wait-control LTitle");   // the skills' trophy, which holds the night until it is closed
         s.Line(5, "click BOk");
         s.Line(kHeldAsleep, "absent BMenuFriends");
         s.Line(0, "wait-log A new day begins:");
         s.Line(0, "wait-control Sun0");
     }},
    {"walking home at the day's end", true, WrittenGatePlayer([](SPersonageData& d) {
         AnnWithCareersSeen(d);
         d.currentWayPoint = 61;   // the railway station, across the map from her home
         rwtest::OpenPlaces(d, {4});   // the city hall
         d.dayTimeLeft = 0.5f;     // too little for a walk: she turns home
     }),
     [](CScriptWriter& s) {
         rwtest::PlayAndReadTheLetter(s);
         // The keyword typed, the city hall clicked, then the keyword run: her way home has begun.
         s.Line(10, "key tap RETURN");
         s.Line(5, "text totalsatisfaction");
         const rwtest::SMapPixel at = rwtest::BuildingPixel(L"meria");
         s.Line(5, "mouse " + std::to_string(at.x) + " " + std::to_string(at.y));
         s.Line(5, "button click 0");
         s.Line(2, "key tap RETURN");
         s.Line(20, "absent BMenuFriends");
         s.Line(0, "wait-log A new day begins:");
         s.Line(0, "wait-control Sun0");
     }},
    // The scripted player's save past the last level, won by play: no letter comes, nor any news.
    {"past the last level", false, KeptGatePlayer("level21.vlm"),
     [](CScriptWriter& s) {
         PlayToTheMap(s);
         s.Line(kHeld, "absent QuestText");
         s.Line(0, "absent BMenuFriends");
     }},
};

TEST(TasksGatesPlay, TheLevelTasksRunOnlyWhenTheWorldLetsThem) {
    for (const SGateRow& row : kRows) {
        SCOPED_TRACE(row.what);
        rwtest::CPlayRun run;
        if (row.cheats) run.InstallCheatConfig();
        ASSERT_TRUE(row.player(run.Folder()));
        CScriptWriter s(false);
        row.script(s);
        s.Quit();
        EXPECT_EQ(run.Run(s.Text(), rwtest::LongPathOptions()), 0) << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    }
}

} // namespace
