// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level tasks' screens as the game has them: the message from a friend,
// the city map's buttons, the man-of-the-year window and the social network.
#include "TaskScreens.h"

class CVelmoTaskScreens final : public ITaskScreens {
public:
    int FriendWindowState() const override;
    void ComposeTaskMessage(int level, const std::wstring& title, const std::wstring& text) override;
    void DisableMapButtons() override;
    void OpenManOfTheYear() override;
    void ShowTaskNews(qelgame::CBaseObject* news) override;
    void SavePlayer() override;
    bool TutorialHintBusy() const override;

    // Trophy popups over the map: one shown, or more queued.
    static bool TrophiesAnnounced();
    // A letter that came while trophies were announced waits its turn (the windows over the map
    // come one at a time, in order); the map's frame shows it once the last popup has gone.
    static void ShowWaitingLetters();
    // Back at the main menu: a waiting letter is dropped (each Play brings the level's letter anew).
    static void DropWaitingLetters();
};
