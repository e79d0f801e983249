// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the level tasks ask of the screens: the friend-letter window, the task
// letter, the city map's buttons, the man-of-the-year letter, the social
// network's news and the save of an advance. The screens install theirs when
// the game objects are made and take it back at release; with none installed
// no screen exists: no window, nothing shown, no main menu to save through.
#include "Installed.h"

#include <string>

namespace qelgame { class CBaseObject; }

class CAbsentTaskScreens;

class ITaskScreens : public TInstalled<ITaskScreens, CAbsentTaskScreens> {
public:
    enum EWindowState { kWindowAbsent = -1, kWindowHidden = 0, kWindowVisible = 1 };

    virtual ~ITaskScreens() = default;

    // The friend-letter window, an EWindowState.
    virtual int FriendWindowState() const = 0;
    // Shows a level's task letter in the friend's window, with that level's friend.
    virtual void ComposeTaskMessage(int level, const std::wstring& title, const std::wstring& text) = 0;
    // Turns the city map's two buttons off while a letter is read.
    virtual void DisableMapButtons() = 0;
    // Opens the man-of-the-year letter where that window exists.
    virtual void OpenManOfTheYear() = 0;
    // A task done: the social network's news closes the given object.
    virtual void ShowTaskNews(qelgame::CBaseObject* news) = 0;
    // Saves the player through the main menu's save: the career cards and the
    // feed as they stand, and a write that failed told to the player.
    virtual void SavePlayer() = 0;
    // A tutorial hint is on screen: the tasks wait until it has been read.
    virtual bool TutorialHintBusy() const = 0;
};

// No screens: no friend window, nothing to show or open, no save of theirs, no hint.
class CAbsentTaskScreens final : public ITaskScreens {
public:
    int FriendWindowState() const override { return kWindowAbsent; }
    void ComposeTaskMessage(int, const std::wstring&, const std::wstring&) override {}
    void DisableMapButtons() override {}
    void OpenManOfTheYear() override {}
    void ShowTaskNews(qelgame::CBaseObject*) override {}
    void SavePlayer() override {}
    bool TutorialHintBusy() const override { return false; }
};
