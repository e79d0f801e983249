// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level tasks: play runs through 21 levels, each with a list of tasks
// read from Tasks.xml. A task is a requirement name and is done once the
// player character holds that flag. When every task of the current level is
// done the level advances (one update after it was found done): the music
// changes, the new level opens its places and the player is saved. What
// they ask of the screens goes through ITaskScreens.
#include <memory>
#include <string>
#include <vector>

namespace qelgame { class CGameCore; class CBaseObject; }

struct SLevelTask {
    std::wstring name;     // a requirement name, at most 199 units
    int done = 0;
    float fade = 0.0f;     // advanced by the social network's task list
};

struct SLevelTaskList {
    int done = 0;
    std::vector<std::unique_ptr<SLevelTask>> tasks;
};

// Armed by the first update that finds the current level done; the level
// advances on the next update that still finds it so.
extern int g_LevelAdvanceArmed;

class CLevelTasks {
public:
    static constexpr int kLevels = 21;          // levels 0..20; 21 means all done
    static constexpr size_t kNameUnits = 199;
    static constexpr size_t kLetterUnits = 1024;

    explicit CLevelTasks(qelgame::CGameCore* core) : m_core(core) {}
    ~CLevelTasks() = default;
    CLevelTasks(const CLevelTasks&) = delete;
    CLevelTasks& operator=(const CLevelTasks&) = delete;

    // Replaces the levels with those of the file; answers how many were read.
    int Load(const std::wstring& path);
    // The per-frame step; news is what the social network's news closes.
    void Update(qelgame::CBaseObject* news, int noNews);
    // Marks the level's tasks done from the player's flags.
    void CheckLevel(int level, qelgame::CBaseObject* news, int noNews);
    // The current level's task list as a friend's letter.
    void ShowNewLevelTasks();
    // Opens what the (new) current level brings.
    void SetupNewLevel();
    // The task bar: done tasks / tasks of the current level.
    void UpdateLevelProgress();
    // Forgets every done mark (after a save is loaded the flags decide again).
    void ResetDone();

    // The world update's call, under its conditions: both curtains idle, a day
    // begun, no message box open, a level left to play; on the city map the
    // character must also be idle or walking.
    static void UpdateFromWorld(qelgame::CBaseObject* news, bool onCityMap);

    // The letter's text: the task texts of a level, one a line, cut to 1024 units.
    std::wstring LetterText(int level) const;
    int LevelCount() const { return static_cast<int>(m_levels.size()); }
    SLevelTaskList* Level(int level) const;
    int TasksShown() const { return m_tasksShown; }
    // A won level still to advance, or the new level's letter still to come.
    bool LevelNewsPending() const;

private:
    void Advance();
    void PlayLevelMusic(int level) const;

    qelgame::CGameCore* m_core;
    std::vector<std::unique_ptr<SLevelTaskList>> m_levels;
    int m_tasksShown = 0;
};
